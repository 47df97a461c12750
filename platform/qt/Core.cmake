# The Qt side of the framework's core: the application object and event loop, timers, URLs.
target_sources(appframework PRIVATE
  QtApplication.cpp
  TimerPane.cpp
  UrlOpener.cpp
)
