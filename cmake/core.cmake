# The source lists, each in one place, for the native and Windows trees and the fuzz build.
# The pure core: every source of these folders except the platform files (*_win.cpp).
file(GLOB CORE_SOURCES CONFIGURE_DEPENDS
  ${MAVO_ROOT}/base/*.cpp ${MAVO_ROOT}/date/*.cpp ${MAVO_ROOT}/plugin/*.cpp
  ${MAVO_ROOT}/holidays/*.cpp ${MAVO_ROOT}/textsource/*.cpp)
list(FILTER CORE_SOURCES EXCLUDE REGEX "_win\\.cpp$")
# The calendar's pure parts belong to the core.
set(CORE_CALENDAR_SOURCES ${MAVO_ROOT}/calendar/grid_model.cpp ${MAVO_ROOT}/calendar/usage_text.cpp)
list(APPEND CORE_SOURCES ${CORE_CALENDAR_SOURCES})
# The date functions: in the plugin, and over the test clock and locale in the unit tests.
file(GLOB FUNCTION_SOURCES CONFIGURE_DEPENDS ${MAVO_ROOT}/functions/*.cpp)
# The rest of the command but its platform files, built natively over the stand-in host.
file(GLOB COMMAND_SOURCES CONFIGURE_DEPENDS ${MAVO_ROOT}/calendar/*.cpp)
list(FILTER COMMAND_SOURCES EXCLUDE REGEX "_win\\.cpp$")
list(REMOVE_ITEM COMMAND_SOURCES ${CORE_CALENDAR_SOURCES})
