/*
 * Names the interface's colours as compile-time constants, which the label styles, pictures and
 * screens use as defaults and tints.
 */
#pragma once

#include "foundation/Prelude.h"

/// The colours of the interface. The pictures take theirs from palette.css.
namespace Island::ui {

inline constexpr Color kWhite = Color::White();
inline constexpr Color kInk = Color::Hex(0x23344d);
// A dialog's backdrop starts as this colour with alpha 0.
inline constexpr Color kNight = Color::Hex(0x0c2345);
inline constexpr Color kCream = Color::Hex(0xfff6df);
// Divider tints its line with this.
inline constexpr Color kTan = Color::Hex(0xe2c590);
inline constexpr Color kBrown = Color::Hex(0x6b4a32);
inline constexpr Color kLightBrown = Color::Hex(0x94714f);
inline constexpr Color kGreen = Color::Hex(0x62c94a);
inline constexpr Color kYellow = Color::Hex(0xffc531);
inline constexpr Color kOrange = Color::Hex(0xff9a3c);
inline constexpr Color kRed = Color::Hex(0xf0564f);
inline constexpr Color kBlue = Color::Hex(0x3db6ea);
inline constexpr Color kPurple = Color::Hex(0x8f6be0);
inline constexpr Color kGrey = Color::Hex(0xaab4c5);

} // namespace Island::ui
