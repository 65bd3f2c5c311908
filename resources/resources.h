// The program's menu and dialog resources, as data every host builds its
// menu bar and dialogs from. Styles and control classes carry their Windows
// values, so a Windows host can make templates from them unchanged.
#pragma once

#include <cstdint>

const int mainMenuResource = 101;
const int aboutDialogResource = 102;
const int resourceLanguage = 0x0409; // English (United States)

// Menu commands.
const int commandExit = 40001;
const int commandAbout = 40002;

struct MenuItemResource {
    const char* text; // '&' marks the access key
    int command;
};

struct MenuPopupResource {
    const char* text;
    const MenuItemResource* items;
    int itemCount;
};

struct MenuResource {
    int id;
    const MenuPopupResource* popups;
    int popupCount;
};

// Window and control styles.
const uint32_t styleChild = 0x40000000;
const uint32_t stylePopup = 0x80000000;
const uint32_t styleVisible = 0x10000000;
const uint32_t styleCaption = 0x00C00000;
const uint32_t styleSysMenu = 0x00080000;
const uint32_t styleGroup = 0x00020000;
const uint32_t styleTabStop = 0x00010000;
const uint32_t styleDialogSetFont = 0x00000040;
const uint32_t styleDialogModalFrame = 0x00000080;
const uint32_t styleStaticLeft = 0x00000000;
const uint32_t styleButtonDefPush = 0x00000001;
const uint32_t styleButtonGroupBox = 0x00000007;
const uint32_t buttonStyleMask = 0x0000000F;

// Control classes, as the predefined class atoms.
const uint16_t controlButton = 0x0080;
const uint16_t controlStatic = 0x0082;

// Identifier of controls that are never addressed.
const int unaddressedControl = -1;

// Rectangles are in dialog units.
struct DialogControlResource {
    uint16_t controlClass;
    int id;
    const char* text;
    uint32_t style;
    int x, y, width, height;
};

struct DialogResource {
    int id;
    uint32_t style;
    uint32_t exStyle;
    int x, y, width, height;
    const char* caption;
    const char* fontName;
    int fontPoints;
    const DialogControlResource* controls;
    int controlCount;
};

extern const MenuResource mainMenu;
extern const DialogResource aboutDialog;

// The resource with this identifier, or null.
const MenuResource* FindMenuResource(int id);
const DialogResource* FindDialogResource(int id);
