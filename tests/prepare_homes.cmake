# Makes an empty home folder for every test program, with the private runtime and
# temporary folders that Qt expects.
file(REMOVE_RECURSE ${ROOT})
foreach(name IN LISTS NAMES)
  file(MAKE_DIRECTORY ${ROOT}/${name}/.local/share ${ROOT}/${name}/tmp ${ROOT}/${name}/run)
  file(CHMOD ${ROOT}/${name}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
