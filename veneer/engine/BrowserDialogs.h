#pragma once

class QString;
class QWidget;
class TEmbeddedWB;

// The small dialogs of the main web view's commands, owned by the window.
namespace BrowserDialogs {

// A find bar over the page: searches as the text is typed, next and previous.
void ShowFind(QWidget* window, TEmbeddedWB* browser);
// The page's title, address, type and size.
void ShowProperties(QWidget* window, TEmbeddedWB* browser);
// The home page, and clearing the cache and the cookies.
void ShowOptions(QWidget* window, TEmbeddedWB* browser);

}  // namespace BrowserDialogs
