# A Debian package of the installed program, made from the release build:
# `cpack -G DEB` in a build folder configured with CMAKE_BUILD_TYPE=Release.
include(GNUInstallDirs)

set(velumo_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/velumo)

# The copyright file in Debian's machine-readable form, its license text taken
# from LICENSE so that the two cannot differ.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" found "${license}")
set(VELUMO_COPYRIGHT ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]+\n\n" "" license "${license}")
string(REGEX REPLACE "\n+$" "" license "${license}")
# Each line indented by one space, an empty line written as a lone dot.
string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license "${license}")
set(VELUMO_LICENSE_TEXT " ${license}")
configure_file(${PROJECT_SOURCE_DIR}/res/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${velumo_doc_dir})

# The changelog is made from NEWS, which tells users what changed in each
# version; the build stops when NEWS does not tell this version last. A package
# whose maker is also its author is native, so the file is changelog.gz.
set(velumo_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${velumo_changelog}
    COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/changelog.sh ${PROJECT_SOURCE_DIR}/NEWS velumo
        ${PROJECT_VERSION} "Velumo developers" ${velumo_changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/NEWS ${PROJECT_SOURCE_DIR}/cmake/changelog.sh
    COMMENT "Writing the changelog from NEWS")
add_custom_target(changelog ALL DEPENDS ${velumo_changelog})
install(FILES ${velumo_changelog} DESTINATION ${velumo_doc_dir})

# The tags that stay, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/res/velumo.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME velumo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velumo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velumo developers")
# The project has no mail address, and a made-up one would lead nowhere.
set(CPACK_PACKAGE_CONTACT "Velumo developers")
# Empty while the project has no web address: the package then names none.
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELUMO_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELUMO_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "color code mixer for web authors")
# Debian shows each line indented by one space, within 80 columns; a lone dot
# parts paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "Velumo mixes a color from red, green and blue and writes the color code a
web author needs: a bare #RRGGBB value, an HTML BODY tag with the page's
background, text and link colors, a complete five-rule CSS set, or a single
CSS property.
.
A miniature sample page shows the colors together, with their contrast and
accessibility levels in its tooltips, and as people with other kinds of
color vision see them. Colors come in from the clipboard, from the screen or
dropped on the swatch, and go out as hex, rgb(), hsl() or a CSS name.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so shlibdeps cannot see them;
# without them the program cannot open a window. The fonts stand in for the
# faces the layout names, and the window sizes are measured with them. Qt's
# own texts (the fields' context menus, --help) come translated from Qt's
# catalogues.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
# Without the Wayland plugin the program still runs on Wayland, through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-wayland")

include(CPack)
