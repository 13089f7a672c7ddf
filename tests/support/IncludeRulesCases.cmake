# The folder rules judge an include by the file it reaches: a small source tree whose
# includes take every way round (a parent folder, a "./", a doubled slash, brackets) is
# refused for each that breaks a rule, and the ones that keep the rules pass.
# -DRULES=<cmake/IncludeRules.cmake> -DWORK=<a scratch folder>
cmake_policy(VERSION 3.25)
set(tree "${WORK}/src")
file(REMOVE_RECURSE "${WORK}")
foreach(header mainwindow/Window1.h app/App.h canvas/frmLeinwand.h widgets/Canvas.h)
  file(WRITE "${tree}/${header}" "#pragma once\n")
endforeach()
# file, include line, broken (the rule it breaks) or empty where it keeps the rules
set(cases
  "app/ParentFolder.cpp|#include \"../mainwindow/Window1.h\"|only src/mainwindow includes the main window's header"
  "app/Here.cpp|#include \"./mainwindow/Window1.h\"|only src/mainwindow includes the main window's header"
  "app/Brackets.cpp|#include <app/../canvas/frmLeinwand.h>|src/app includes no window"
  "widgets/Doubled.cpp|#include \"mainwindow//Window1.h\"|only src/mainwindow includes the main window's header"
  "widgets/Up.cpp|#include \"../app/App.h\"|src/widgets includes nothing of src/app"
  "mainwindow/pages/Own.cpp|#include \"../Window1.h\"|"
  "canvas/Kit.cpp|#include \"../widgets/Canvas.h\"|"
  "app/Beside.cpp|#include \"App.h\"|"
  "platform/Up.cpp|#include \"../widgets/Canvas.h\"|src/platform is the ground floor"
  "platform/Brackets.cpp|#include <platform/../app/App.h>|src/platform is the ground floor"
  "platform/Floor.cpp|#include \"platform/Up.cpp\"|"
  "platform/Qt.cpp|#include <QWidget>|")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  file(WRITE "${tree}/${file}" "${line}\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${tree} -P ${RULES} RESULT_VARIABLE failed
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
# The report wraps long lines; read it as one.
string(REGEX REPLACE "[ \t\r\n]+" " " out "${out}")
if(NOT failed)
  message(FATAL_ERROR "the broken includes passed:\n${out}")
endif()
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(LENGTH fields count)
  list(GET fields 0 file)
  list(GET fields 1 line)
  set(reported OFF)
  string(FIND "${out}" "src/${file}: ${line}" at)
  if(at GREATER_EQUAL 0)
    set(reported ON)
  endif()
  set(why "")
  if(count GREATER 2)
    list(GET fields 2 why)
  endif()
  if(why)
    string(FIND "${out}" "src/${file}: ${line} (${why}" named)
    if(named LESS 0)
      message(FATAL_ERROR "not refused as \"${why}\": ${file}: ${line}\n${out}")
    endif()
  elseif(reported)
    message(FATAL_ERROR "refused though it keeps the rules: ${file}: ${line}\n${out}")
  endif()
endforeach()
