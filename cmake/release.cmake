# The release package: the stripped plugin, the holidays file, the manual as Markdown and as
# text for Notepad, the licence, the change list and their checksums, zipped by CPack
# (`cpack` in a built tree; ./release builds the package that is published).
file(STRINGS ${CMAKE_SOURCE_DIR}/plugin/version.h version_lines REGEX "^#define MAVO_VERSION_")
foreach(line ${version_lines})
  if(line MATCHES "^#define MAVO_VERSION_([A-Z]+) ([0-9]+)")
    set(MAVO_VERSION_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()

set(RELEASE_STAGE ${CMAKE_BINARY_DIR}/release-stage)
add_custom_command(OUTPUT ${RELEASE_STAGE}/SHA256SUMS
  COMMAND ${CMAKE_SOURCE_DIR}/tools/stage-release ${CMAKE_STRIP} $<TARGET_FILE:mavo>
    ${CMAKE_SOURCE_DIR} ${RELEASE_STAGE}
  DEPENDS mavo tools/stage-release tools/manual-text docs/manual.md ${HOLIDAYS_INI} LICENSE
    CHANGES.md
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  VERBATIM)
add_custom_target(release_stage ALL DEPENDS ${RELEASE_STAGE}/SHA256SUMS)
install(DIRECTORY ${RELEASE_STAGE}/ DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME mavo)
set(CPACK_PACKAGE_VERSION ${MAVO_VERSION_MAJOR}.${MAVO_VERSION_MINOR}.${MAVO_VERSION_BUILD})
set(CPACK_PACKAGE_FILE_NAME mavo-${CPACK_PACKAGE_VERSION}-win64)
# The files sit at the top of the zip, ready to be copied beside the command processor.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
include(CPack)
