# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build directory (tools/package.sh does it all).
# The Qt libraries the program links come from dpkg-shlibdeps; what it loads at run time
# (the SVG icon plugin, the offline voice, the SQLite driver) and the fonts its windows are laid out in are
# named here.
set(CPACK_PACKAGE_NAME vorbly)
set(CPACK_PACKAGE_VENDOR Quillet)
set(CPACK_PACKAGE_CONTACT "Quillet <author@quillet.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.quillet.example/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spelling game: hear a word, then spell it")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorbly says a random word from your word list in the computer's voice; you type it \
and press Enter.  A right spelling earns applause, a wrong one asks you to try again, and \
after the third miss the word is shown.  Five levels choose words by their length; the \
word list is your own to edit, load and save.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# DejaVu gives the interface its sans-serif: apt often brings it along with fontconfig, but
# a machine with Liberation alone has Liberation Mono as its default font. The SQLite driver
# holds the learners' progress record. espeak-ng reads its voices and dictionaries from
# espeak-ng-data.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, libqt6sql6-sqlite, fonts-liberation, fonts-dejavu-core, espeak-ng-data")
# The desktop's own voice, where a speech server runs; Qt's own dialog texts in the
# interface's language (without them, English); the PostgreSQL driver, where a school's server
# holds the class's answers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "speech-dispatcher, speech-dispatcher-espeak-ng, qt6-speech-speechd-plugin, qt6-translations-l10n, libqt6sql6-psql")

include(CPack)
