# The window and control classes of the framework class library.
target_sources(appframework PRIVATE
  PropertyRows.cpp
  Window.cpp
  WindowClassTable.cpp
  Control.cpp
  RectControl.cpp
  Label.cpp
  StaticText.cpp
  TextEdit.cpp
  TextField.cpp
  PushButton.cpp
  MousePane.cpp
  WindowClasses.cpp
)
