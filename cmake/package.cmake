# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in the build folder makes vardelume_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME vardelume)
set(CPACK_PACKAGE_VENDOR "Tarrowby Software")
set(CPACK_PACKAGE_CONTACT "Tarrowby Software <elspeth@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the lights of lighthouses, beacons and buoys")
# One string, its pieces joined as they stand: set() would join them into a list with ";", and the
# description has a ";" of its own to keep.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vardelume plays the light characteristics of aids to navigation as charts\n"
  "abbreviate them: type a characteristic such as Fl(2+1), Q(6) or Mo(A), its\n"
  "colours and its period, and a lamp shows that light in real time. Side\n"
  "panels play the lights of the four cardinal buoys and show the seven port\n"
  "traffic signals with their meaning. A help viewer explains every light.\n"
  "A learning window beside it holds a night chart of the coast, the chart\n"
  "entries, which play a light as a chart or a list of lights prints it, at\n"
  "the rates of IALA Recommendation E-110, with its reading in words, and a\n"
  "quiz on the rhythms, the IALA marks and real lights of England and Wales;\n"
  "it keeps each user's progress in ~/.local/share/vardelume/quiz-progress.json.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY vardelume)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts are loaded at run time, so no library names them (Qt's SVG icon engine comes with
# libqt6svg6, which the program links).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own translations of its dialogs and messages, loaded for the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
