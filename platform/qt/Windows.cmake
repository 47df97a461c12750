# The Qt panes of windows and controls.
target_sources(appframework PRIVATE
  ControlPaneBase.cpp
  LabelPane.cpp
  ButtonPane.cpp
  FieldPane.cpp
  WindowPane.cpp
)
