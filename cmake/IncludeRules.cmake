# Refuses includes that would tie a folder to one it must not know: the main window's own
# header belongs to src/mainwindow (everyone else gets what they need handed in), the
# widgets know nothing of the application, and the application object stands below every
# window (the start-up above them hands it what it calls), and src/platform, the ground floor,
# includes nothing of the folders above it. An include is judged by the file
# it reaches, found as the compiler finds it (beside the including file first, then in
# src/), so "../mainwindow/Window1.h" or "./app/App.h" is the file it names. Names every
# offending file and include.
# -DSOURCE=<the src folder>
cmake_policy(VERSION 3.25)
if(NOT SOURCE)
  message(FATAL_ERROR "usage: cmake -DSOURCE=<src folder> -P IncludeRules.cmake")
endif()
cmake_path(SET root NORMALIZE "${SOURCE}/")

# The target of the include, relative to src/ (empty where it lies outside src/).
function(reached file target quoted out)
  cmake_path(GET file PARENT_PATH folder)
  set(found "${root}${target}")
  if(quoted AND EXISTS "${folder}/${target}")
    set(found "${folder}/${target}")
  endif()
  cmake_path(NORMAL_PATH found)
  cmake_path(IS_PREFIX root "${found}" NORMALIZE inside)
  set(relative "")
  if(inside)
    cmake_path(RELATIVE_PATH found BASE_DIRECTORY "${root}" OUTPUT_VARIABLE relative)
  endif()
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

set(broken)
file(GLOB_RECURSE sources ${root}*.h ${root}*.cpp)
foreach(file IN LISTS sources)
  cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${root}" OUTPUT_VARIABLE own)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[\"<]([^\">]+)[\">]" bracketed "${line}")
    set(target "${CMAKE_MATCH_1}")
    string(SUBSTRING "${bracketed}" 0 1 opening)
    set(quoted OFF)
    if(opening STREQUAL "\"")
      set(quoted ON)
    endif()
    reached(${file} "${target}" ${quoted} to)
    set(why "")
    if(to STREQUAL "mainwindow/Window1.h" AND NOT own MATCHES "^mainwindow/")
      set(why "only src/mainwindow includes the main window's header")
    elseif(own MATCHES "^widgets/" AND to MATCHES "^app/")
      set(why "src/widgets includes nothing of src/app")
    elseif(own MATCHES "^app/" AND to MATCHES "^(mainwindow|canvas|checker|dialogs|export|tools|startup|forms)/")
      set(why "src/app includes no window: the start-up hands it what it calls")
    elseif(own MATCHES "^platform/" AND to MATCHES "^[^/]+/" AND NOT to MATCHES "^platform/" AND EXISTS "${root}${to}")
      set(why "src/platform is the ground floor and includes nothing above it")
    endif()
    if(why)
      string(STRIP "${line}" line)
      list(APPEND broken "src/${own}: ${line} (${why})")
    endif()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n" report)
  message(FATAL_ERROR "Includes that break the folder rules:\n${report}")
endif()
