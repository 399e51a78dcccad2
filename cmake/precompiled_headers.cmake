# Precompiled headers: the Qt, standard and GoogleTest headers most files of a
# layer include, parsed once per set and reused by every target of the set.
#
# A set follows the layers: the core set holds QtCore headers only, so a core
# file still cannot reach Qt Widgets through it; the widgets set adds the
# widget headers for widgets/ and the gui/ folders. The tests have sets of
# their own (GoogleTest on top), because GCC takes a precompiled header only
# into compiles of the same kind: a library's (-fPIC) is refused by an
# executable's (-fPIE), and one made with a macro defined otherwise (as
# Qt6::Test defines the target's folders) too. -Winvalid-pch says so should
# one be refused.
#
# The first target of a set builds its header; the others reuse it
# (REUSE_FROM) and so wait for it: the first must need none of the others,
# it is the lowest layer of the set. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which
# shows an include a file forgot.

set(TAMBLOR_PCH_CORE
  <QByteArray> <QDate> <QDir> <QFile> <QFileInfo> <QLocale> <QRegularExpression> <QString> <QStringList>
  <algorithm> <array> <cmath> <cstdint> <functional> <optional> <string> <vector>)

set(TAMBLOR_PCH_WIDGETS ${TAMBLOR_PCH_CORE}
  <QApplication> <QDialog> <QFrame> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent>
  <QLabel> <QLineEdit> <QPainter> <QPushButton> <QStyle> <QTabWidget> <QTimer> <QToolButton> <QVBoxLayout>
  <QWidget> <memory>)

set(TAMBLOR_PCH_TESTS ${TAMBLOR_PCH_CORE} <gtest/gtest.h> <QCoreApplication> <QProcess> <QTemporaryDir>)

set(TAMBLOR_PCH_GUI_TESTS ${TAMBLOR_PCH_WIDGETS} <gtest/gtest.h> <QProcess> <QSignalSpy> <QTemporaryDir> <QTest>)

# tamblor_precompiled_headers(target set)
# Gives `target` the precompiled headers of `set` (CORE, WIDGETS, TESTS or
# GUI_TESTS): built here for the set's first target, reused after that.
function(tamblor_precompiled_headers target set)
  get_property(owner GLOBAL PROPERTY TAMBLOR_PCH_OWNER_${set})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${TAMBLOR_PCH_${set}})
    set_property(GLOBAL PROPERTY TAMBLOR_PCH_OWNER_${set} ${target})
  endif()
endfunction()

if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  add_compile_options(-Winvalid-pch)
endif()
