#pragma once

// Qt's key numbers as the virtual keys of MSG_KEY_DOWN; 0 for a key that has none here.
unsigned VirtualKeyFromQtKey(int qtKey);

// The other way, for the keys accelerator tables name: function keys, letters and digits.
int QtKeyFromVirtualKey(unsigned virtualKey);
