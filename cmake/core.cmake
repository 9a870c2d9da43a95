# The pure core: every source of these folders except the platform files (*_win.cpp). Read by
# the native and Windows trees and by the fuzz build, so the list has one home.
file(GLOB CORE_SOURCES CONFIGURE_DEPENDS
  ${MAVO_ROOT}/base/*.cpp ${MAVO_ROOT}/date/*.cpp ${MAVO_ROOT}/plugin/*.cpp
  ${MAVO_ROOT}/holidays/*.cpp ${MAVO_ROOT}/textsource/*.cpp)
list(FILTER CORE_SOURCES EXCLUDE REGEX "_win\\.cpp$")
# The calendar's pure parts; the rest of calendar/ is built for Windows only.
set(CORE_CALENDAR_SOURCES ${MAVO_ROOT}/calendar/grid_model.cpp ${MAVO_ROOT}/calendar/usage_text.cpp)
list(APPEND CORE_SOURCES ${CORE_CALENDAR_SOURCES})
