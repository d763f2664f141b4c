#pragma once
// Events: keyboard, mouse, paste, commands and broadcasts.
#include <cstdint>
#include <string>

#include "geometry.h"

namespace tv {

// TEvent::What
enum : std::uint16_t {
  evNothing = 0x0000,
  evMouseDown = 0x0001,
  evMouseUp = 0x0002,
  evMouseMove = 0x0004,
  evMouseAuto = 0x0008,
  evKeyDown = 0x0010,
  evMouseWheel = 0x0020,
  evPaste = 0x0040,  // a block of text pasted from the terminal
  evCommand = 0x0100,
  evBroadcast = 0x0200,
  // Delivered by backends to the program only, never to views:
  evResize = 0x1000,     // the screen size changed or must be redrawn whole
  evTerminate = 0x2000,  // a signal asks the program to end (Message.InfoInt = signal)

  evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
  evKeyboard = evKeyDown | evPaste,
  evMessage = evCommand | evBroadcast,
};

// Mouse buttons (TEvent::Mouse.Buttons)
enum : std::uint8_t { mbLeftButton = 0x01, mbRightButton = 0x02, mbMiddleButton = 0x04 };

// Mouse event flags
enum : std::uint8_t { meMouseMoved = 0x01, meDoubleClick = 0x02 };

// Wheel directions (TEvent::Mouse.Wheel)
enum : std::int8_t { mwUp = 1, mwDown = -1 };

// Shift state bits (KeyDown.ShiftState, Mouse.ShiftState)
enum : std::uint8_t { kbShift = 0x01, kbCtrlShift = 0x04, kbAltShift = 0x08 };

// Key codes. A typed character has KeyCode == its CP437 byte (0x20..0xFF)
// and CharCode the same byte. Ctrl+letter is the ASCII control code
// (kbCtrlA = 0x01 .. kbCtrlZ = 0x1A); Ctrl+I and Ctrl+M arrive as kbTab and
// kbEnter, since a terminal sends the same bytes. Named keys lie from
// 0x0100 up and have CharCode 0 (except kbEnter 13, kbTab 9, kbEsc 27,
// kbBack 8). Shift, Ctrl and Alt held with a key are also set in
// ShiftState.
enum : std::uint16_t {
  kbNoKey = 0x0000,
  kbCtrlA = 0x01,
  kbCtrlB,
  kbCtrlC,
  kbCtrlD,
  kbCtrlE,
  kbCtrlF,
  kbCtrlG,
  kbCtrlH,
  kbCtrlI,
  kbCtrlJ,
  kbCtrlK,
  kbCtrlL,
  kbCtrlM,
  kbCtrlN,
  kbCtrlO,
  kbCtrlP,
  kbCtrlQ,
  kbCtrlR,
  kbCtrlS,
  kbCtrlT,
  kbCtrlU,
  kbCtrlV,
  kbCtrlW,
  kbCtrlX,
  kbCtrlY,
  kbCtrlZ,

  kbEsc = 0x0100,
  kbEnter,
  kbTab,
  kbShiftTab,
  kbBack,
  kbCtrlBack,
  kbAltBack,
  kbIns,
  kbDel,
  kbShiftIns,
  kbShiftDel,
  kbCtrlIns,
  kbCtrlDel,
  kbHome,
  kbEnd,
  kbPgUp,
  kbPgDn,
  kbUp,
  kbDown,
  kbLeft,
  kbRight,
  kbCtrlHome,
  kbCtrlEnd,
  kbCtrlPgUp,
  kbCtrlPgDn,
  kbCtrlUp,
  kbCtrlDown,
  kbCtrlLeft,
  kbCtrlRight,
  kbCtrlEnter,

  kbF1 = 0x0140,
  kbF2,
  kbF3,
  kbF4,
  kbF5,
  kbF6,
  kbF7,
  kbF8,
  kbF9,
  kbF10,
  kbF11,
  kbF12,
  kbShiftF1 = 0x0150,
  kbShiftF2,
  kbShiftF3,
  kbShiftF4,
  kbShiftF5,
  kbShiftF6,
  kbShiftF7,
  kbShiftF8,
  kbShiftF9,
  kbShiftF10,
  kbShiftF11,
  kbShiftF12,
  kbCtrlF1 = 0x0160,
  kbCtrlF2,
  kbCtrlF3,
  kbCtrlF4,
  kbCtrlF5,
  kbCtrlF6,
  kbCtrlF7,
  kbCtrlF8,
  kbCtrlF9,
  kbCtrlF10,
  kbCtrlF11,
  kbCtrlF12,
  kbAltF1 = 0x0170,
  kbAltF2,
  kbAltF3,
  kbAltF4,
  kbAltF5,
  kbAltF6,
  kbAltF7,
  kbAltF8,
  kbAltF9,
  kbAltF10,
  kbAltF11,
  kbAltF12,

  kbAltA = 0x0181,
  kbAltB,
  kbAltC,
  kbAltD,
  kbAltE,
  kbAltF,
  kbAltG,
  kbAltH,
  kbAltI,
  kbAltJ,
  kbAltK,
  kbAltL,
  kbAltM,
  kbAltN,
  kbAltO,
  kbAltP,
  kbAltQ,
  kbAltR,
  kbAltS,
  kbAltT,
  kbAltU,
  kbAltV,
  kbAltW,
  kbAltX,
  kbAltY,
  kbAltZ,
  kbAlt0 = 0x01A0,
  kbAlt1,
  kbAlt2,
  kbAlt3,
  kbAlt4,
  kbAlt5,
  kbAlt6,
  kbAlt7,
  kbAlt8,
  kbAlt9,
  kbAltMinus,
  kbAltEqual,
  kbAltSpace,

  // A typed character that has no CP437 form: refused (the program beeps).
  kbUnmappable = 0x01FF,
};

// The Alt+letter key for a letter ('a'..'z' or 'A'..'Z'), else kbNoKey.
inline std::uint16_t AltKeyFor(char letter) {
  if (letter >= 'a' && letter <= 'z') return static_cast<std::uint16_t>(kbAltA + (letter - 'a'));
  if (letter >= 'A' && letter <= 'Z') return static_cast<std::uint16_t>(kbAltA + (letter - 'A'));
  return kbNoKey;
}
// The character code that goes with a named key: Enter 13, Tab 9, Esc
// 27, Backspace 8; 0 for the others.
inline std::uint8_t CharCodeOf(std::uint16_t keyCode) {
  switch (keyCode) {
    case kbEnter: return 13;
    case kbTab: return 9;
    case kbEsc: return 27;
    case kbBack: return 8;
    default: return 0;
  }
}
// The letter of an Alt+letter key ('A'..'Z'), else 0.
inline char LetterOfAltKey(std::uint16_t keyCode) {
  if (keyCode >= kbAltA && keyCode <= kbAltZ) return static_cast<char>('A' + (keyCode - kbAltA));
  return 0;
}

struct KeyDownEvent {
  std::uint16_t KeyCode = kbNoKey;
  std::uint8_t CharCode = 0;
  std::uint8_t ShiftState = 0;
};

struct MouseEvent {
  TPoint Where;              // screen cell (global coordinates)
  std::uint8_t Buttons = 0;  // buttons held (for a press: including the pressed one)
  std::uint8_t EventFlags = 0;
  std::uint8_t ShiftState = 0;
  std::int8_t Wheel = 0;  // mwUp / mwDown for evMouseWheel
};

struct MessageEvent {
  std::uint16_t Command = 0;
  void* InfoPtr = nullptr;
  long InfoInt = 0;
};

struct TEvent {
  std::uint16_t What = evNothing;
  KeyDownEvent KeyDown;
  MouseEvent Mouse;
  MessageEvent Message;
  std::string Paste;  // evPaste: CP437 bytes, line ends CR LF

  static TEvent Key(std::uint16_t keyCode, std::uint8_t charCode = 0, std::uint8_t shift = 0) {
    TEvent e;
    e.What = evKeyDown;
    e.KeyDown = {keyCode, charCode, shift};
    return e;
  }
  static TEvent Command(std::uint16_t command, void* info = nullptr) {
    TEvent e;
    e.What = evCommand;
    e.Message.Command = command;
    e.Message.InfoPtr = info;
    return e;
  }
};

}  // namespace tv
