#pragma once
// The import window's controls, made into the window frame by frame.

class QObject;
class QWidget;
struct ImportControls;
struct ImportLists;

// The controls and parts made into window, over the lists' trees and data lists; the captions
// that open pages report their clicks to caption_watcher's event filter.
void build_import_frames(QWidget* window, QObject* caption_watcher, ImportLists& lists,
                         ImportControls& c);
