# The layers of src/. Each folder is one static library; a folder may include
# headers from, and links, only itself and the folders listed after it. The
# core folders need QtCore only, report/document QtGui, the gui/ folders and
# widgets/ Qt Widgets. The include check of `make test` (cmake/check_includes.cmake)
# reads this table too, so a climbing include fails there before it settles in.
set(TAMBLOR_LAYERS
  "base:"
  "rates: base"
  "rates/net: rates base"
  "calc: rates base"
  "report: calc rates base"
  "report/document: report calc rates base"
  "info: base"
  "app: rates base"
  "cli: app report/document report calc rates base"
  "widgets: base"
  "rates/gui: rates/net rates base widgets"
  "calc/gui: calc rates base widgets"
  "report/gui: report/document report calc rates base widgets"
  "info/gui: info base widgets"
  "app/gui: app info/gui info report/gui report/document report calc/gui calc rates/gui rates/net rates base widgets"
)
