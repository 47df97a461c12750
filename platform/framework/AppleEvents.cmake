# AppleEvent and AppleEventObjectSpecifier: the framework's Apple event classes, which reach the
# bus only through platform/appleevents.
target_sources(appframework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppleEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppleEventClass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppleEventObjectSpecifier.cpp
)
