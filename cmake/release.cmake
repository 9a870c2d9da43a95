# The release package: the stripped plugin, the holidays file, the manual as Markdown and as
# text for Notepad, the licence, the change list and their checksums, in one zip
# (tools/stage-release; ./release builds the package that is published).
file(STRINGS ${CMAKE_SOURCE_DIR}/plugin/version.h version_lines REGEX "^#define MAVO_VERSION_")
foreach(line ${version_lines})
  if(line MATCHES "^#define MAVO_VERSION_([A-Z]+) ([0-9]+)")
    set(MAVO_VERSION_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
set(RELEASE_NAME
  mavo-${MAVO_VERSION_MAJOR}.${MAVO_VERSION_MINOR}.${MAVO_VERSION_BUILD}-win64)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${RELEASE_NAME}.zip
  COMMAND ${CMAKE_SOURCE_DIR}/tools/stage-release ${CMAKE_STRIP} $<TARGET_FILE:mavo>
    ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/release-stage ${CMAKE_BINARY_DIR}/${RELEASE_NAME}.zip
  DEPENDS mavo tools/stage-release tools/manual-text docs/manual.md ${HOLIDAYS_INI} LICENSE
    CHANGES.md
  VERBATIM)
add_custom_target(release_zip ALL DEPENDS ${CMAKE_BINARY_DIR}/${RELEASE_NAME}.zip)
