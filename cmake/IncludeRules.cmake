# Refuses includes that would tie a folder to one it must not know: the main window's own
# header belongs to src/mainwindow (everyone else gets what they need handed in), the
# widgets know nothing of the application, and the application object stands below every
# window (the start-up above them hands it what it calls). Names every offending file and
# include.
# -DSOURCE=<the src folder>
cmake_policy(VERSION 3.25)
if(NOT SOURCE)
  message(FATAL_ERROR "usage: cmake -DSOURCE=<src folder> -P IncludeRules.cmake")
endif()

set(broken)
# check(<files> <regex of the forbidden include target> <why>)
function(check files pattern why)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${pattern}[\">]")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH shown ${SOURCE}/.. ${file})
      string(STRIP "${line}" line)
      list(APPEND broken "${shown}: ${line} (${why})")
    endforeach()
  endforeach()
  set(broken ${broken} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(outside_mainwindow)
foreach(file IN LISTS sources)
  if(NOT file MATCHES "^${SOURCE}/mainwindow/")
    list(APPEND outside_mainwindow ${file})
  endif()
endforeach()
check("${outside_mainwindow}" "mainwindow/Window1\\.h" "only src/mainwindow includes the main window's header")

file(GLOB_RECURSE widgets ${SOURCE}/widgets/*.h ${SOURCE}/widgets/*.cpp)
check("${widgets}" "app/[^\">]*" "src/widgets includes nothing of src/app")

file(GLOB_RECURSE app ${SOURCE}/app/*.h ${SOURCE}/app/*.cpp)
check("${app}" "(mainwindow|canvas|checker|dialogs|export|tools|startup|forms)/[^\">]*"
      "src/app includes no window: the start-up hands it what it calls")

if(broken)
  list(JOIN broken "\n" report)
  message(FATAL_ERROR "Includes that break the folder rules:\n${report}")
endif()
