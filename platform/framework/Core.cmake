# The core of the framework class library: run time, application, collections, module globals,
# interfaces, timer, menus, numbers and URLs.
target_sources(appframework PRIVATE
  Application.cpp
  ApplicationClassTable.cpp
  Collections.cpp
  ExceptionGuard.cpp
  FrameworkClasses.cpp
  HiddenEntries.cpp
  Interfaces.cpp
  MenuClassTables.cpp
  MenuItem.cpp
  ModuleGlobals.cpp
  NumberFormat.cpp
  Numbers.cpp
  ShowURL.cpp
  Timer.cpp
  TimerClassTable.cpp
  RunLoop.cpp
)
