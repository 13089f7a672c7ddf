# Lays the resources folder beside the program: every file of resources/ except the
# generator that draws them and the notes about them.
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f MATCHES "^generator/" OR f STREQUAL "README.md" OR f STREQUAL ".gitkeep")
    continue()
  endif()
  get_filename_component(dir ${f} DIRECTORY)
  file(COPY ${SRC}/${f} DESTINATION ${DEST}/${dir})
endforeach()
