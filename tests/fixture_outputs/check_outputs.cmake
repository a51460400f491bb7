# Runs the fixture walk twice and checks that it finishes, that every kind of fixture gave
# output, and that the two records are the same: a record that differs from run to run could
# not tell a change of behaviour from noise.
foreach(run 1 2)
  execute_process(COMMAND ${PROGRAM} ${FIXTURES} ${CORPUS} ${OUTPUT}.${run}
                  RESULT_VARIABLE result OUTPUT_VARIABLE counts ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "fixture_outputs failed (${result}): ${errors}")
  endif()
endforeach()
file(READ ${OUTPUT}.1 first)
file(READ ${OUTPUT}.2 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs of fixture_outputs wrote different records: "
                      "diff ${OUTPUT}.1 ${OUTPUT}.2")
endif()
foreach(kind "lists/listfiles/" "lists/card/" "lists/corpus/list/" "card/card/" "import/transfer/"
             "import/rr/"
             "replies/rr/" "replies/vc_reply_handling/")
  string(FIND "${first}" "== ${kind}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no output for the fixtures of ${kind}")
  endif()
endforeach()
foreach(written "saved/" "written/" "index: " "import file: " "hit line " "rr_")
  string(FIND "${first}" "${written}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the record has no \"${written}\" line")
  endif()
endforeach()
message(STATUS "${counts}")
