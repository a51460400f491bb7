#pragma once

// Makes the main window's toolbar out of CandyButtons.
void install_widgets();
