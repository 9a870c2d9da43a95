# libFuzzer targets over the pure core, built with clang (when present) as a tree of their own
# inside the native tree, and run for a bounded time each. Add a target to
# tests/fuzz/CMakeLists.txt and one add_fuzz_test line here.
find_program(CLANGXX clang++)
if(CLANGXX)
  include(ExternalProject)
  set(FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
  ExternalProject_Add(fuzzers
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz
    BINARY_DIR ${FUZZ_DIR}
    CMAKE_ARGS -G Ninja -DCMAKE_CXX_COMPILER=${CLANGXX}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")

  # New inputs go to the build folder; the kept corpus is only read. A crash leaves
  # fuzz/TARGET-crash-* behind: copy it into the corpus once the fault is fixed.
  function(add_fuzz_test target seconds)
    file(MAKE_DIRECTORY ${FUZZ_DIR}/${target}-found)
    add_test(NAME fuzz.${target}
      COMMAND ${FUZZ_DIR}/${target}-fuzzer -max_total_time=${seconds} -timeout=10
              -print_final_stats=1 -artifact_prefix=${FUZZ_DIR}/${target}- ${ARGN}
              ${FUZZ_DIR}/${target}-found ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus-${target})
    set_tests_properties(fuzz.${target} PROPERTIES TIMEOUT 600
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
  endfunction()

  # Long enough inputs to reach the splitter's 8,192-character limit (UTF-16 pairs).
  add_fuzz_test(arguments 20 -max_len=20000)
  # Long enough for lines past the reader's 8,191-character limit.
  add_fuzz_test(text_source 20 -max_len=40000)
  # A whole host buffer of argument text (two bytes a unit, two bytes of choices).
  add_fuzz_test(command 20 -max_len=16386)
endif()
