# The manual page quorvel.6, made from the program's own --help so the two never disagree.
# Run as a script: cmake -DPROGRAM=quorvel -DOUT=quorvel.6 -DVERSION=x [-DRUN=wrapper] -P ManPage.cmake
execute_process(COMMAND ${RUN} ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()

# roff's own characters: backslashes first, then the minus signs of options; \& keeps a line that
# starts with a dot or a quote from being read as a request
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "\\&${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(summary "")
set(options "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Usage: " OR line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^  (-[^ ]+( [A-Z]+)?)  +(.*)$")
    # "  --option VALUE   what it does": a tagged paragraph
    set(option "${CMAKE_MATCH_1}")
    set(text "${CMAKE_MATCH_3}")
    roff_escape("${text}" text)
    if(option MATCHES "^([^ ]+) ([A-Z]+)$")
      roff_escape("${CMAKE_MATCH_1}" flag)
      string(APPEND options ".TP\n\\fB${flag}\\fR \\fI${CMAKE_MATCH_2}\\fR\n${text}\n")
    else()
      roff_escape("${option}" flag)
      string(APPEND options ".TP\n\\fB${flag}\\fR\n${text}\n")
    endif()
  elseif(line MATCHES "^   +(.*)$")
    # the option's text goes on
    roff_escape("${CMAKE_MATCH_1}" text)
    string(APPEND options "${text}\n")
  elseif(summary STREQUAL "")
    string(REGEX REPLACE "^Quorvel: " "" line "${line}")
    roff_escape("${line}" summary)
  endif()
endforeach()

file(WRITE ${OUT} ".TH QUORVEL 6 \"\" \"Quorvel ${VERSION}\" \"Games\"
.SH NAME
quorvel \\- ${summary}
.SH SYNOPSIS
.B quorvel
[\\fIoptions\\fR]
.SH DESCRIPTION
A casual arcade game in portrait: two runners pass a ball between them while enemies stream in from the
right. It opens a window; \\fB\\-\\-headless\\fR runs it without one. In the window, a click on the right
half of the field passes, on the left half turns the runners; Escape is Back; F11 or Alt+Enter switches
between a window and the full screen.
.SH OPTIONS
${options}.SH FILES
.TP
\\fI~/.local/share/quorvel/\\fR (\\fI$XDG_DATA_HOME/quorvel/\\fR when that is set)
the player's progress (\\fIUserDefault.json\\fR) and the other written files; \\fB\\-\\-data\\-dir\\fR names another
.TP
\\fI/usr/share/quorvel/\\fR
the game's images, sounds, fonts and texts (found beside the program, in \\fI../share/quorvel\\fR)
")
