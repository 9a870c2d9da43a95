# libFuzzer targets over the pure core, built with clang by tests/fuzz/run-fuzz.sh and run
# for a bounded time each. Add a target with one more add_fuzz_test line.
find_program(CLANGXX clang++)
if(CLANGXX)
  function(add_fuzz_test target seconds)
    add_test(NAME fuzz.${target}
      COMMAND ${CMAKE_SOURCE_DIR}/tests/fuzz/run-fuzz.sh ${target} ${CMAKE_BINARY_DIR}/fuzz
              ${seconds} ${ARGN})
    set_tests_properties(fuzz.${target} PROPERTIES TIMEOUT 600)
  endfunction()

  # Long enough inputs to reach the splitter's 8,192-character limit (UTF-16 pairs).
  add_fuzz_test(arguments 20 -max_len=20000)
  # Long enough for lines past the reader's 8,191-character limit.
  add_fuzz_test(text_source 20 -max_len=40000)
endif()
