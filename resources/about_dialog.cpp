/*
 * Describes the About dialog as data: a modal popup with a caption and system menu, holding an OK
 * button and three group boxes. The GL group pairs fixed labels with vendor, renderer, version and
 * extensions fields, the GLU group has version and extensions fields, and the errors group has six
 * empty lines. Only fields with an id can be set later; labels and group boxes carry the
 * unaddressed id. FindDialogResource returns this one dialog for its id.
 */
#include "resources/resources.h"

#include "shell/about.h"

// Left-aligned static text, each starting its own group.
static const uint32_t text = styleChild | styleVisible | styleGroup | styleStaticLeft;
static const uint32_t groupBox = styleChild | styleVisible | styleButtonGroupBox;
// Enter presses this button, and Tab can reach it.
static const uint32_t defaultButton = styleChild | styleVisible | styleTabStop | styleButtonDefPush;

// In tab order.
static const DialogControlResource aboutControls[] = {
    {controlButton, idOk, "OK", defaultButton, 90, 249, 50, 14},
    {controlStatic, idVendorText, "vendor", text, 61, 29, 153, 8},
    {controlButton, unaddressedControl, "glGetString", groupBox, 7, 11, 217, 102},
    {controlStatic, unaddressedControl, "Vendor:", text, 23, 29, 26, 8},
    {controlStatic, unaddressedControl, "Renderer:", text, 17, 44, 32, 8},
    {controlStatic, unaddressedControl, "Version:", text, 23, 59, 26, 8},
    {controlStatic, unaddressedControl, "Extensions:", text, 12, 74, 37, 8},
    {controlStatic, idRendererText, "Renderer", text, 61, 44, 152, 8},
    {controlStatic, idVersionText, "Version", text, 61, 59, 150, 8},
    {controlStatic, idExtensionsText, "Extensions", text, 61, 74, 156, 36},
    {controlButton, unaddressedControl, "gluGetString", groupBox, 7, 117, 217, 55},
    {controlStatic, unaddressedControl, "Version:", text, 15, 137, 35, 8},
    {controlStatic, unaddressedControl, "Extensions:", text, 15, 153, 37, 8},
    {controlStatic, idGluVersionText, "Version", text, 61, 137, 153, 8},
    {controlStatic, idGluExtensionsText, "Extensions", text, 61, 153, 153, 12},
    {controlButton, unaddressedControl, "Errors", groupBox, 7, 177, 217, 64},
    {controlStatic, idFirstErrorLine + 0, "", text, 18, 195, 89, 8},
    {controlStatic, idFirstErrorLine + 1, "", text, 18, 208, 89, 8},
    {controlStatic, idFirstErrorLine + 2, "", text, 18, 221, 89, 8},
    {controlStatic, idFirstErrorLine + 3, "", text, 115, 195, 103, 8},
    {controlStatic, idFirstErrorLine + 4, "", text, 115, 208, 103, 8},
    {controlStatic, idFirstErrorLine + 5, "", text, 115, 221, 103, 8},
};

// The control count is taken from the array, so adding a control needs no other change.
const DialogResource aboutDialog = {
    aboutDialogResource,
    stylePopup | styleCaption | styleSysMenu | styleDialogModalFrame | styleDialogSetFont,
    0,
    0,
    0,
    231,
    270,
    "About OpenGL",
    "MS Sans Serif",
    8,
    aboutControls,
    (int)(sizeof aboutControls / sizeof aboutControls[0]),
};

const DialogResource* FindDialogResource(int id) {
    // Any other id gives null, which the offscreen HostDialogBox answers with -1.
    return id == aboutDialog.id ? &aboutDialog : nullptr;
}
