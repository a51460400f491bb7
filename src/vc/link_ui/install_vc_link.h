#pragma once
// The serial link's part of the program's composition. The link has no window or command of
// its own: its display, meter and key widgets live in the virtual-control windows, which
// install_vc_log() registers.

void install_vc_link();
