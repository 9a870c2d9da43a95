# Native tree: the core under AddressSanitizer and UBSan.
set(SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
foreach(target mavo_core unit_tests)
  target_compile_options(${target} PRIVATE ${SANITIZE})
  target_link_options(${target} PRIVATE ${SANITIZE})
endforeach()
add_test(NAME unit_tests COMMAND unit_tests)
set_tests_properties(unit_tests PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")

include(cmake/fuzz.cmake OPTIONAL)

# Includes run only down the folder layers; a wrong one is named with its file and line.
add_test(NAME layers COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/layers.py ${CMAKE_SOURCE_DIR})

# A benchmark program, not a test: the built-in holiday table evaluated for one year through
# the date functions, timed natively (optimised, no sanitizers).
file(GLOB BENCH_SUPPORT CONFIGURE_DEPENDS tests/support/*.cpp)
add_executable(holiday_bench EXCLUDE_FROM_ALL tests/bench/holiday_bench.cpp ${CORE_SOURCES}
                             ${FUNCTION_SOURCES} ${BENCH_SUPPORT})
target_include_directories(holiday_bench PRIVATE ${CMAKE_SOURCE_DIR})
