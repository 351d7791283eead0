/*
 * Tells whether one widget's window lies above another's in the X server's stacking order. Each
 * window is walked up to the child of the root that holds it, its window manager frame. The root's
 * children, which the tree query lists bottom to top, then give the two positions. Without an X11
 * connection or a reply for the root, the answer is empty.
 */
#include "support/window_stacking.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct FreeReply {
  // XCB replies are allocated with malloc, so they must be released with free.
  void operator()(void* reply) const { std::free(reply); }
};
using TreeReply = std::unique_ptr<xcb_query_tree_reply_t, FreeReply>;

TreeReply queryTree(xcb_connection_t* connection, xcb_window_t window) {
  return TreeReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
}

// The child of the root window that holds window: the window manager's frame around it.
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window) {
  for (;;) {
    const TreeReply tree = queryTree(connection, window);
    // Stops at the window whose parent is the root or none, or when the query fails.
    if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE) return window;
    window = tree->parent;
  }
}

}  // namespace

std::optional<bool> isStackedAbove(const QWidget& upper, const QWidget& lower) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  const xcb_window_t upperFrame = topLevelOf(connection, static_cast<xcb_window_t>(upper.window()->winId()));
  const xcb_window_t lowerFrame = topLevelOf(connection, static_cast<xcb_window_t>(lower.window()->winId()));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const TreeReply tree = queryTree(connection, root);
  if (!tree) return std::nullopt;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const std::vector<xcb_window_t> bottomToTop(children,
                                              children + xcb_query_tree_children_length(tree.get()));
  const auto position = [&](xcb_window_t frame) {
    // A frame that is not found gets the list's size as its position.
    return std::find(bottomToTop.begin(), bottomToTop.end(), frame) - bottomToTop.begin();
  };
  return position(upperFrame) > position(lowerFrame);
}
