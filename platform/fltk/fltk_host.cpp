// The desktop host: the film's window on FLTK, drawn through GLX.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <GL/glx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "resources/resources.h"
#include "shell/window.h"

namespace {

typedef std::chrono::steady_clock Clock;

const int menuBarHeight = 25;
const int dialogFontSize = 11;
const Fl_Font dialogFont = FL_HELVETICA;

class FilmView : public Fl_Gl_Window {
  public:
    FilmView(int x, int y, int w, int h) : Fl_Gl_Window(x, y, w, h) {}
    void draw() override;
    void resize(int x, int y, int w, int h) override;
};

struct DialogControl {
    int id;
    Fl_Widget* widget;
    bool text; // a text the program writes
};

struct Dialog {
    Fl_Double_Window* window = nullptr;
    DialogProcedure procedure = nullptr;
    std::vector<DialogControl> controls;
    std::vector<Fl_Text_Buffer*> buffers;
    bool ended = false;
    intptr_t result = 0;
};

struct Desktop {
    WindowProcedure procedure = nullptr;
    std::string className;
    int menuResource = 0;
    Fl_Double_Window* frame = nullptr;
    Fl_Menu_Bar* menuBar = nullptr;
    FilmView* view = nullptr;
    std::vector<Fl_Menu_Item> menuItems;
    bool alive = false;
    bool created = false;
    int sizedWidth = -1;
    int sizedHeight = -1;
    bool paintPending = false;
    bool timerOn = false;
    unsigned timerId = 0;
    Clock::duration timerPeriod{};
    Clock::time_point timerDue;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<std::vector<int>> formats; // GLX attribute lists, format i + 1
    int format = 0;
    Dialog* dialog = nullptr;
};

Desktop desktop;

WindowHandle TheWindow() {
    return reinterpret_cast<WindowHandle>(&desktop);
}

void Send(unsigned message, WParam wParam = 0, LParam lParam = 0) {
    if (desktop.alive)
        desktop.procedure(TheWindow(), message, wParam, lParam);
}

void FilmView::draw() {
    if (desktop.created)
        Send(wmPaint);
}

// Like WM_SIZE: sent whenever the client area changes size.
void FilmView::resize(int x, int y, int w, int h) {
    Fl_Gl_Window::resize(x, y, w, h);
    if (!desktop.created || !shown() || (w == desktop.sizedWidth && h == desktop.sizedHeight))
        return;
    desktop.sizedWidth = w;
    desktop.sizedHeight = h;
    make_current();
    Send(wmSize, 0, MakeLParam(w, h));
}

// The timer keeps the window system's rules: ticks fall on a fixed 20 ms
// grid, at most one is ever pending, so a late tick is not made up, and a
// requested repaint is drawn before the next tick is delivered. So every tick
// gets one frame and a slow frame slows the film.
void TimerFired(void*);

void ArmTimer() {
    double wait = std::chrono::duration<double>(desktop.timerDue - Clock::now()).count();
    Fl::add_timeout(std::max(wait, 0.0), TimerFired);
}

void PaintIfPending() {
    if (desktop.paintPending && desktop.view->shown() && desktop.view->visible_r())
        desktop.view->flush();
}

void TimerFired(void*) {
    if (!desktop.timerOn)
        return;
    Clock::time_point started = Clock::now();
    // The toolkit shortens a wait asked for inside a timeout by however late
    // that timeout came, on top of the wait counted to the grid here, so the
    // tick after a late one would come early by as much. It waits again.
    if (started < desktop.timerDue) {
        ArmTimer();
        return;
    }
    PaintIfPending();
    Send(wmTimer, desktop.timerId);
    if (!desktop.timerOn)
        return;
    // The frame is drawn here rather than in the toolkit's flush: the toolkit
    // counts its wait for the next timeout before it flushes, so a frame
    // drawn there would make the next tick late by the frame's own time.
    PaintIfPending();
    do
        desktop.timerDue += desktop.timerPeriod;
    while (desktop.timerDue <= started);
    ArmTimer();
}

void MenuPicked(Fl_Widget*, void* command) {
    Send(wmCommand, (WParam) reinterpret_cast<intptr_t>(command));
}

void FrameClosed(Fl_Widget*, void*) {
    if (Fl::event_key() == FL_Escape && Fl::event() != FL_CLOSE)
        return; // keys do nothing
    Send(wmClose);
}

// Keys in the film's window are swallowed, except with Alt, which reach the
// menu bar's access keys.
int DispatchEvent(int event, Fl_Window* window) {
    bool key = event == FL_KEYBOARD || event == FL_SHORTCUT;
    if (key && window && window->top_window() == desktop.frame && !Fl::modal() &&
        !(Fl::event_state() & FL_ALT)) {
        if (event == FL_KEYBOARD)
            Send(wmKeyDown, (WParam)Fl::event_key());
        return 1;
    }
    return Fl::handle_(event, window);
}

void BuildMenu(const MenuResource& menu) {
    std::vector<Fl_Menu_Item>& items = desktop.menuItems;
    for (int p = 0; p < menu.popupCount; ++p) {
        const MenuPopupResource& popup = menu.popups[p];
        items.push_back({popup.text, 0, nullptr, nullptr, FL_SUBMENU, 0, 0, 0, 0});
        for (int i = 0; i < popup.itemCount; ++i)
            items.push_back({popup.items[i].text, 0, MenuPicked,
                             reinterpret_cast<void*>((intptr_t)popup.items[i].command), 0, 0, 0, 0,
                             0});
        items.push_back({nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0});
    }
    items.push_back({nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0});
    desktop.menuBar->menu(items.data());
}

// The pixel formats on offer, nearest to the request first: the depth
// buffer is given up before colour, colour before double buffering.
void ListFormats(const PixelFormatDescriptor& asked) {
    desktop.formats.clear();
    bool wantDouble = asked.dwFlags & pfdDoubleBuffer;
    int channel = std::max(asked.cColorBits / 3, 1);
    std::vector<int> depths = {asked.cDepthBits, 24, 16, 1, 0};
    for (bool doubled : {wantDouble, !wantDouble})
        for (int colour : {channel, 5, 1})
            for (int depth : depths) {
                if (depth > asked.cDepthBits || colour > channel)
                    continue;
                std::vector<int> list = {GLX_RGBA};
                if (doubled)
                    list.push_back(GLX_DOUBLEBUFFER);
                for (int attribute : {GLX_RED_SIZE, GLX_GREEN_SIZE, GLX_BLUE_SIZE})
                    list.insert(list.end(), {attribute, colour});
                list.insert(list.end(), {GLX_DEPTH_SIZE, depth, None});
                if (std::find(desktop.formats.begin(), desktop.formats.end(), list) ==
                    desktop.formats.end())
                    desktop.formats.push_back(list);
            }
}

const std::vector<int>* Format(int index) {
    if (index < 1 || index > (int)desktop.formats.size())
        return nullptr;
    return &desktop.formats[index - 1];
}

// Dialogs. Dialog units follow the dialog font, 8-point MS Sans Serif,
// whose average character is 6 x 13 pixels at 96 dpi.
int DialogX(int units) {
    return (units * 6 + 2) / 4;
}
int DialogY(int units) {
    return (units * 13 + 4) / 8;
}

// A static control: plain text ('@' is no symbol here), wrapped in the
// written texts. Labels may run past their rectangle, since the toolkit's
// font is wider than the dialog font the layout was made for.
class DialogStatic : public Fl_Widget {
  public:
    DialogStatic(int x, int y, int w, int h, const char* text, bool wrap)
        : Fl_Widget(x, y, w, h), wrap(wrap) {
        copy_label(text);
    }
    void draw() override {
        fl_font(dialogFont, dialogFontSize);
        fl_color(FL_FOREGROUND_COLOR);
        Fl_Align align = FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE;
        if (wrap)
            align |= FL_ALIGN_WRAP | FL_ALIGN_CLIP;
        fl_draw(label(), x(), y(), w(), h(), align, nullptr, 0);
    }

  private:
    bool wrap;
};

// A frame with its caption on the top edge.
class DialogGroupBox : public Fl_Widget {
  public:
    DialogGroupBox(int x, int y, int w, int h, const char* text) : Fl_Widget(x, y, w, h) {
        copy_label(text);
    }
    void draw() override {
        fl_font(dialogFont, dialogFontSize);
        int half = fl_height() / 2;
        fl_draw_box(FL_ENGRAVED_FRAME, x(), y() + half, w(), h() - half, FL_BACKGROUND_COLOR);
        int textWidth = (int)fl_width(label()) + 4;
        fl_color(FL_BACKGROUND_COLOR);
        fl_rectf(x() + 6, y(), textWidth, fl_height());
        fl_color(FL_FOREGROUND_COLOR);
        fl_draw(label(), x() + 8, y(), textWidth, fl_height(), FL_ALIGN_LEFT, nullptr, 0);
    }
};

// A written text too long to show whole: wrapped and scrollable. It takes
// no focus, like a static control.
class DialogScrollText : public Fl_Text_Display {
  public:
    DialogScrollText(int x, int y, int w, int h) : Fl_Text_Display(x, y, w, h) {
        box(FL_FLAT_BOX);
        color(FL_BACKGROUND_COLOR);
        textfont(dialogFont);
        textsize(dialogFontSize);
        scrollbar_width(12);
        wrap_mode(WRAP_AT_BOUNDS, 0);
        visible_focus(0);
    }
    int handle(int event) override {
        if (event == FL_FOCUS || event == FL_KEYBOARD)
            return 0;
        return Fl_Text_Display::handle(event);
    }
};

const int textFieldMaxLines = 6;

// Lines the text takes when wrapped to this width.
int WrappedLines(const char* text, int width) {
    fl_font(dialogFont, dialogFontSize);
    int w = width, h = 0;
    fl_measure(text, w, h, 0);
    return std::max(1, (h + fl_height() - 1) / fl_height());
}

// Grows each written text to show it whole, up to a few lines, moving what
// lies below down and stretching the frames around it; a text longer than
// that scrolls.
void FitTexts(Dialog& dialog) {
    fl_font(dialogFont, dialogFontSize);
    const int lineHeight = fl_height();
    for (DialogControl& field : dialog.controls) {
        if (!field.text)
            continue;
        Fl_Widget* w = field.widget;
        int lines = WrappedLines(w->label(), w->w());
        int grow = std::min(lines, textFieldMaxLines) * lineHeight - w->h();
        if (grow > 0) {
            int top = w->y(), bottom = w->y() + w->h();
            for (DialogControl& other : dialog.controls) {
                Fl_Widget* o = other.widget;
                if (o == w)
                    continue;
                if (o->y() >= bottom)
                    o->position(o->x(), o->y() + grow);
                else if (o->y() <= top && o->y() + o->h() >= bottom)
                    o->size(o->w(), o->h() + grow);
            }
            w->size(w->w(), w->h() + grow);
            dialog.window->size(dialog.window->w(), dialog.window->h() + grow);
        }
        if (lines > textFieldMaxLines) {
            Fl_Text_Buffer* buffer = new Fl_Text_Buffer();
            buffer->text(w->label());
            dialog.buffers.push_back(buffer);
            DialogScrollText* scroll = new DialogScrollText(w->x(), w->y(), w->w(), w->h());
            scroll->buffer(buffer);
            dialog.window->add(scroll);
            w->hide();
        }
    }
}

void DialogButtonPressed(Fl_Widget* button, void* id) {
    Dialog* dialog = desktop.dialog;
    if (dialog)
        dialog->procedure(reinterpret_cast<DialogHandle>(dialog), wmCommand,
                          (WParam) reinterpret_cast<intptr_t>(id),
                          reinterpret_cast<LParam>(button));
}

// The dialog manager's keys: Escape asks for cancel, the close box closes.
void DialogClosed(Fl_Widget*, void*) {
    Dialog* dialog = desktop.dialog;
    if (!dialog)
        return;
    DialogHandle handle = reinterpret_cast<DialogHandle>(dialog);
    if (Fl::event_key() == FL_Escape && Fl::event() != FL_CLOSE)
        dialog->procedure(handle, wmCommand, idCancel, 0);
    else
        dialog->procedure(handle, wmClose, 0, 0);
}

void BuildControl(Dialog& dialog, const DialogControlResource& c, Fl_Widget*& focus) {
    int x = DialogX(c.x), y = DialogY(c.y), w = DialogX(c.width), h = DialogY(c.height);
    bool written = false;
    Fl_Widget* widget;
    if (c.controlClass == controlButton && (c.style & buttonStyleMask) == styleButtonGroupBox) {
        widget = new DialogGroupBox(x, y, w, h, c.text);
    } else if (c.controlClass == controlButton) {
        Fl_Button* button = (c.style & buttonStyleMask) == styleButtonDefPush
                                ? new Fl_Return_Button(x, y, w, h)
                                : new Fl_Button(x, y, w, h);
        button->copy_label(c.text);
        button->labelsize(dialogFontSize);
        button->callback(DialogButtonPressed, reinterpret_cast<void*>((intptr_t)c.id));
        if (!focus)
            focus = button;
        widget = button;
    } else {
        written = c.id != unaddressedControl;
        widget = new DialogStatic(x, y, w, h, c.text, written);
    }
    dialog.controls.push_back({c.id, widget, written});
}

} // namespace

// USER32.

bool HostRegisterClass(const WindowClass* windowClass) {
    desktop.procedure = windowClass->windowProcedure;
    desktop.className = windowClass->className;
    desktop.menuResource = windowClass->menuResource;
    return desktop.procedure != nullptr;
}

WindowHandle HostCreateWindow(uint32_t, const char* className, const char* caption, uint32_t, int x,
                              int y, int width, int height, WindowHandle, int, InstanceHandle,
                              void*) {
    if (desktop.className != className || desktop.frame)
        return nullptr;
    const MenuResource* menu = FindMenuResource(desktop.menuResource);
    int menuHeight = menu ? menuBarHeight : 0;

    // X gives no say over the frame around a window, so the size asked for
    // is the window's own: menu bar and picture.
    Fl::event_dispatch(DispatchEvent);
    desktop.frame = new Fl_Double_Window(x, y, width, height);
    desktop.frame->copy_label(caption);
    desktop.frame->callback(FrameClosed);
    if (menu) {
        desktop.menuBar = new Fl_Menu_Bar(0, 0, width, menuHeight);
        BuildMenu(*menu);
    }
    desktop.view = new FilmView(0, menuHeight, width, height - menuHeight);
    desktop.frame->resizable(desktop.view);
    desktop.frame->end();

    // The picture's own X window is made once its pixel format is set.
    desktop.view->hide();
    desktop.frame->show();

    desktop.alive = true;
    desktop.paintPending = true;
    desktop.procedure(TheWindow(), wmCreate, 0, 0);
    desktop.created = true;
    desktop.sizedWidth = desktop.view->w();
    desktop.sizedHeight = desktop.view->h();
    if (desktop.view->shown())
        desktop.view->make_current();
    Send(wmSize, 0, MakeLParam(desktop.sizedWidth, desktop.sizedHeight));
    return TheWindow();
}

void HostShowWindow(WindowHandle, int) {
    if (desktop.alive)
        desktop.frame->show();
}

void HostUpdateWindow(WindowHandle) {
    if (desktop.alive && desktop.paintPending && desktop.view->shown())
        desktop.view->flush();
}

int HostRunMessageLoop() {
    while (!desktop.quitPosted)
        Fl::wait();
    return desktop.quitCode;
}

LResult HostDefWindowProc(WindowHandle window, unsigned message, WParam, LParam) {
    if (message == wmClose)
        HostDestroyWindow(window);
    return 0;
}

DeviceContextHandle HostGetDC(WindowHandle) {
    return reinterpret_cast<DeviceContextHandle>(desktop.view);
}

void HostSetTimer(WindowHandle, unsigned id, unsigned milliseconds) {
    Fl::remove_timeout(TimerFired);
    desktop.timerOn = true;
    desktop.timerId = id;
    desktop.timerPeriod = std::chrono::milliseconds(milliseconds);
    desktop.timerDue = Clock::now() + desktop.timerPeriod;
    ArmTimer();
}

void HostKillTimer(WindowHandle, unsigned) {
    desktop.timerOn = false;
    Fl::remove_timeout(TimerFired);
}

void HostInvalidateRect(WindowHandle, bool) {
    if (!desktop.alive)
        return;
    desktop.paintPending = true;
    desktop.view->redraw();
}

void HostValidateRect(WindowHandle) {
    desktop.paintPending = false;
    desktop.view->clear_damage();
}

void HostDestroyWindow(WindowHandle window) {
    if (!desktop.alive)
        return;
    if (desktop.dialog) // owned windows go first
        desktop.dialog->window->hide();
    desktop.procedure(window, wmDestroy, 0, 0);
    desktop.alive = false;
    desktop.paintPending = false;
    desktop.view->hide();
    desktop.frame->hide();
}

void HostPostQuitMessage(int exitCode) {
    desktop.quitPosted = true;
    desktop.quitCode = exitCode;
}

intptr_t HostDialogBox(InstanceHandle, int dialogResource, WindowHandle, DialogProcedure procedure,
                       LParam initParam) {
    const DialogResource* resource = FindDialogResource(dialogResource);
    if (!resource || !desktop.alive || desktop.dialog)
        return -1;

    Dialog dialog;
    dialog.procedure = procedure;
    // Placed at the owner's client area, as a dialog without DS_CENTER is.
    int x = desktop.frame->x() + desktop.view->x() + DialogX(resource->x);
    int y = desktop.frame->y() + desktop.view->y() + DialogY(resource->y);
    dialog.window = new Fl_Double_Window(x, y, DialogX(resource->width), DialogY(resource->height));
    dialog.window->copy_label(resource->caption);
    dialog.window->callback(DialogClosed);
    Fl_Widget* focus = nullptr;
    for (int i = 0; i < resource->controlCount; ++i)
        BuildControl(dialog, resource->controls[i], focus);
    dialog.window->end();
    dialog.window->set_modal();

    desktop.dialog = &dialog;
    DialogHandle handle = reinterpret_cast<DialogHandle>(&dialog);
    bool focusDefault = procedure(handle, wmInitDialog, 0, initParam) != 0;
    FitTexts(dialog);
    if (!dialog.ended) {
        dialog.window->show();
        if (focusDefault && focus)
            focus->take_focus();
        // The film plays on: this loop serves the main window's timer and paints.
        while (!dialog.ended && desktop.alive && dialog.window->shown())
            Fl::wait();
    }
    desktop.dialog = nullptr;
    dialog.window->hide();
    delete dialog.window; // the text displays go before their buffers
    for (Fl_Text_Buffer* buffer : dialog.buffers)
        delete buffer;
    return dialog.result;
}

void HostEndDialog(DialogHandle handle, intptr_t result) {
    Dialog* dialog = reinterpret_cast<Dialog*>(handle);
    dialog->ended = true;
    dialog->result = result;
}

void HostSetDlgItemText(DialogHandle handle, int controlId, const char* text) {
    Dialog* dialog = reinterpret_cast<Dialog*>(handle);
    for (DialogControl& c : dialog->controls) {
        if (c.id == controlId) {
            c.widget->copy_label(text);
            c.widget->redraw();
        }
    }
}

// GDI32.

int HostChoosePixelFormat(DeviceContextHandle, const PixelFormatDescriptor* descriptor) {
    ListFormats(*descriptor);
    for (size_t i = 0; i < desktop.formats.size(); ++i)
        if (Fl_Gl_Window::can_do(desktop.formats[i].data()))
            return (int)i + 1;
    return 0;
}

bool HostSetPixelFormat(DeviceContextHandle, int format, const PixelFormatDescriptor*) {
    const std::vector<int>* list = Format(format);
    if (!list || desktop.format != 0)
        return false;
    desktop.format = format;
    desktop.view->mode(list->data());
    desktop.view->show();
    return desktop.view->shown();
}

int HostGetPixelFormat(DeviceContextHandle) {
    return desktop.format;
}

int HostDescribePixelFormat(DeviceContextHandle, int format, unsigned size,
                            PixelFormatDescriptor* descriptor) {
    const std::vector<int>* list = Format(format);
    if (!list || size < sizeof(PixelFormatDescriptor))
        return 0;
    XVisualInfo* visual = glXChooseVisual(fl_display, fl_screen, const_cast<int*>(list->data()));
    if (!visual)
        return 0;
    auto config = [visual](int attribute) {
        int value = 0;
        glXGetConfig(fl_display, visual, attribute, &value);
        return value;
    };
    auto shift = [](unsigned long mask) {
        int s = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++s;
        }
        return s;
    };
    PixelFormatDescriptor d = {};
    d.nSize = sizeof d;
    d.nVersion = 1;
    // X colormaps are the toolkit's business: no format needs the film's palette.
    d.dwFlags =
        pfdDrawToWindow | pfdSupportOpenGL | (config(GLX_DOUBLEBUFFER) ? pfdDoubleBuffer : 0);
    d.iPixelType = pfdTypeRgba;
    d.cRedBits = (uint8_t)config(GLX_RED_SIZE);
    d.cGreenBits = (uint8_t)config(GLX_GREEN_SIZE);
    d.cBlueBits = (uint8_t)config(GLX_BLUE_SIZE);
    d.cAlphaBits = (uint8_t)config(GLX_ALPHA_SIZE);
    d.cColorBits = (uint8_t)(d.cRedBits + d.cGreenBits + d.cBlueBits);
    d.cRedShift = (uint8_t)shift(visual->red_mask);
    d.cGreenShift = (uint8_t)shift(visual->green_mask);
    d.cBlueShift = (uint8_t)shift(visual->blue_mask);
    d.cDepthBits = (uint8_t)config(GLX_DEPTH_SIZE);
    d.cStencilBits = (uint8_t)config(GLX_STENCIL_SIZE);
    d.iLayerType = pfdMainPlane;
    XFree(visual);
    *descriptor = d;
    return (int)desktop.formats.size();
}

PaletteHandle HostCreatePalette(const LogPalette*) {
    return nullptr;
}
PaletteHandle HostSelectPalette(DeviceContextHandle, PaletteHandle, bool) {
    return nullptr;
}
unsigned HostRealizePalette(DeviceContextHandle) {
    return 0;
}
void HostUpdateColors(DeviceContextHandle) {}
void HostDeleteObject(PaletteHandle) {}

// Paints run inside the toolkit's flush of the picture, which swaps the
// buffers as soon as the paint returns.
void HostSwapBuffers(DeviceContextHandle) {}

// WGL.

RenderContextHandle HostCreateContext(DeviceContextHandle) {
    if (!desktop.view->shown())
        return nullptr;
    desktop.view->make_current();
    return reinterpret_cast<RenderContextHandle>(desktop.view->context());
}

bool HostMakeCurrent(DeviceContextHandle, RenderContextHandle context) {
    if (!context)
        return glXMakeCurrent(fl_display, None, nullptr);
    if (!desktop.view->shown() || context != desktop.view->context())
        return false;
    desktop.view->make_current();
    return true;
}

bool HostDeleteContext(RenderContextHandle context) {
    if (!context || context != desktop.view->context())
        return false;
    desktop.view->context(nullptr, 1); // the toolkit destroys its context
    return true;
}

int main() {
    // llvmpipe's rasterizer threads must all stop whenever a texture image in
    // use is specified again, and the film does that at every bind, hundreds
    // of times a frame: drawing on this thread is many times faster. Mesa
    // reads it when GLX first meets the display; a value already set is kept.
    setenv("LP_NUM_THREADS", "0", 0);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "film_desktop: cannot open the X display (DISPLAY=%s)\n",
                     name && *name ? name : "not set");
        return 1;
    }
    fl_open_display(display);
    return FilmMain(nullptr);
}
