# `cpack -G DEB` in a build tree makes a Debian package of what `cmake --install` installs:
# the three programs and their program folder in lib/tesselvane/, links in bin/, the menu
# entry, the project file type and the icon. The desktop's caches follow through dpkg's
# triggers, so the package needs no scripts of its own.
set(CPACK_PACKAGE_NAME tesselvane)
set(CPACK_PACKAGE_VENDOR "Tesselvane")
set(CPACK_PACKAGE_CONTACT "Tesselvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Designer of forms-and-database applications for Palm OS and Pocket PC handhelds")
set(CPACK_PACKAGE_DESCRIPTION
    "Lay out forms on the handheld's screen and generate a Palm OS or Pocket PC application that keeps \
the forms' records in a database. Includes the designer (kib), the Pocket PC runtime and the \
conversion utility (tesrconv) that copies a Palm database into a text file and back.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Below /usr whatever prefix the build tree installs to; staged with DESTDIR, so that install
# steps can tell a package from an install on this machine.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The libraries the programs link to, found by dpkg-shlibdeps; Qt's window system plugins
# are loaded at run time and so are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_GENERATOR DEB)
include(CPack)
