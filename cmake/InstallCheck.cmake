# Installs the build into a fresh folder and checks that the program, its resources folder
# beside it, the icon in every theme size and a valid desktop entry are where a desktop
# looks for them. -DBUILD=<build folder> -DPREFIX=<scratch folder> -DBINDIR=... -DLIBEXECDIR=...
# -DDATADIR=... [-DVALIDATE=<desktop-file-validate>]
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program ${PREFIX}/${LIBEXECDIR}/veltrano/Veltrano)
set(expected
  ${program}
  ${PREFIX}/${LIBEXECDIR}/veltrano/veltrano-fetch
  ${PREFIX}/${LIBEXECDIR}/veltrano/libveltrano_media.so
  ${PREFIX}/${LIBEXECDIR}/veltrano/libveltrano_word.so
  ${PREFIX}/${LIBEXECDIR}/veltrano/Resources/vlnr7_logo_b.png
  ${PREFIX}/${LIBEXECDIR}/veltrano/Resources/de_stadt.txt
  ${PREFIX}/${LIBEXECDIR}/veltrano/Resources/appicon/veltrano-48.png
  ${PREFIX}/${BINDIR}/veltrano
  ${PREFIX}/${DATADIR}/applications/veltrano.desktop)
foreach(side 16 22 24 32 48 64 128 256)
  list(APPEND expected ${PREFIX}/${DATADIR}/icons/hicolor/${side}x${side}/apps/veltrano.png)
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/${LIBEXECDIR}/veltrano/Resources/generator
   OR EXISTS ${PREFIX}/${LIBEXECDIR}/veltrano/Resources/README.md)
  message(FATAL_ERROR "the resource generator was installed with the resources")
endif()

# The program finds its core library beside it.
find_program(LDD ldd)
if(LDD)
  execute_process(COMMAND ${LDD} ${program} OUTPUT_VARIABLE out ERROR_VARIABLE out
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR out MATCHES "not found" OR NOT out MATCHES "veltrano/libveltrano_core")
    message(FATAL_ERROR "the installed program does not find its libraries:\n${out}")
  endif()
endif()

# The command on the path leads to the program, whose resources lie beside its real file.
file(REAL_PATH ${PREFIX}/${BINDIR}/veltrano target)
file(REAL_PATH ${program} program_real)
if(NOT target STREQUAL program_real)
  message(FATAL_ERROR "${BINDIR}/veltrano leads to ${target}, not to ${program_real}")
endif()

set(entry ${PREFIX}/${DATADIR}/applications/veltrano.desktop)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop entry does not validate:\n${out}")
  endif()
endif()
file(STRINGS ${entry} lines)
foreach(key "Type=Application" "Exec=veltrano" "Icon=veltrano")
  if(NOT key IN_LIST lines)
    message(FATAL_ERROR "desktop entry lacks ${key}")
  endif()
endforeach()
message(STATUS "installed and checked in ${PREFIX}")
