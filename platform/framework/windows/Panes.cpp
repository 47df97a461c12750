/*
 * Answers what the Qt side asks of a window besides its stored properties: its top-level pane,
 * whether its construction has finished, and the titles of the menus its menu bar shows.
 */
#include "platform/framework/Panes.h"

#include "platform/framework/PaneLayout.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/MenuItem.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

// What the Qt side reads of a window beyond its stored properties.

WindowPane* WindowPaneOf(Object* window) {
    // An object that is not a Window gets nullptr, so callers can probe any object with it.
    if (!RuntimeObjectIsa(window, Window::Lookup_()))
        return nullptr;
    // Still nullptr while the native part holds no pane.
    return WindowNativeOf(window)->pane.get();
}

bool IsWindowConstructed(Object* window) {
    return WindowNativeOf(window)->constructed;
}

std::vector<std::string> ShownMenuTitles(Object* window) {
    namespace W = WindowLayout;
    std::vector<std::string> titles;
    Ref<Object> bar = Object::Get(window, W::kMenuBar);
    // An absent, hidden or empty menu bar yields an empty list, so no menus are shown.
    if (!bar || !Boolean::Get(window, W::kMenuBarVisible) || MenuBar::IsEmpty(bar.get()))
        return titles;
    for (int32_t i = 0, count = MenuItem::Count(bar.get()); i < count; ++i) {
        Ref<Object> menu = MenuItem::Item(bar.get(), i);
        // Each title is the menu item's stored text, copied into a std::string.
        titles.emplace_back(String::ViewOf(String::Get(menu.get(), MenuItem::kTextOffset).get()));
    }
    return titles;
}
