# Writes OUTPUT, a header with each picture of PICTURES (a name and an SVG file, and so on, all
# separated by "|") as a string constant of that name.
string(REPLACE "|" ";" PICTURES "${PICTURES}")
set(header "#pragma once\n\n// Made by the build from the SVG drawings in resources/.\n#include <string_view>\n")
list(LENGTH PICTURES count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET PICTURES ${i} name)
    list(GET PICTURES ${j} file)
    file(READ ${file} svg)
    string(APPEND header "\ninline constexpr std::string_view ${name} = R\"svg(${svg})svg\";\n")
endforeach()
file(WRITE ${OUTPUT} "${header}")
