# quorvel_generated_assets(<target> COMMAND <tool and arguments...> DEPENDS <files and targets...>
#                          OVERRIDE <folder> PATTERNS <globs...> COMMENT <text>)
#
# A build rule that runs a generator (artgen, soundgen) when its inputs change, the overrides among
# them: every file of the override folder (and its language folders) that a glob matches, and the
# list of their names, rewritten only when one is added or removed. So a new, changed or removed
# override runs the generator again, which then draws what a removed one had replaced.
function(quorvel_generated_assets target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OVERRIDE;COMMENT" "COMMAND;DEPENDS;PATTERNS")
  set(globs)
  foreach(pattern IN LISTS arg_PATTERNS)
    list(APPEND globs ${arg_OVERRIDE}/${pattern})
  endforeach()
  file(GLOB_RECURSE overrides CONFIGURE_DEPENDS ${globs})
  list(SORT overrides)
  set(names "")
  foreach(file IN LISTS overrides)
    file(RELATIVE_PATH name ${arg_OVERRIDE} ${file})
    string(APPEND names "${name}\n")
  endforeach()
  set(override_list ${CMAKE_BINARY_DIR}/${target}.overrides)
  file(CONFIGURE OUTPUT ${override_list} CONTENT "${names}")

  set(stamp ${CMAKE_BINARY_DIR}/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${arg_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${arg_DEPENDS} ${overrides} ${override_list}
    COMMENT "${arg_COMMENT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
