#pragma once
// The colour of a tone: its frequency is raised by octaves into the band of
// visible light and the wavelength mapped to red, green and blue (with the
// dimming towards both ends of the band). The vocal-range schemes colour
// their periodic ranges with it and the slider lines their tones.
//
// Pure functions, any thread. Black for 0 Hz or less and for a frequency
// that is not a finite number.
#include <QColor>

QColor toneToLightColor(double frequency);

// The same colour as 0x00BBGGRR (red in the low byte), the settings' form.
int toneToLightColorValue(double frequency);

// 0x00BBGGRR of a QColor's red, green and blue.
int colorToSettingsValue(const QColor& color);
