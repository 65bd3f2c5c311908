/*
 * Drives AboutDialogProc directly with dialog messages and checks which texts it writes into the
 * dialog and when it ends the dialog, using the calls fakehost records. Every test first resets
 * both fakegl and fakehost, because strings, queued GL errors and recorded calls otherwise carry
 * over between cases. The GL and GLU strings and errors are set in fakegl before wmInitDialog is
 * sent, since the dialog reads them while it initialises. Closing is judged by whether an
 * EndDialog call was recorded and by its arguments.
 */
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <map>
#include <string>

#include "shell/about.h"
#include "tests/fakegl/fakegl.h"
#include "tests/fakehost/fakehost.h"

namespace {

// Dialog item id mapped to the text written into it; operator[] inserts an empty string for an id
// never written, so a missing item is checked with count instead.
typedef std::map<int, std::string> Texts;

// Both recorders keep state across calls, so this runs at the start of every test and every case.
void ResetAll() {
    fakegl::Reset();
    fakehost::Reset();
}

// Sends one message to fakehost's dialog with lParam fixed at 0; wParam defaults to 0 for messages
// that carry none.
intptr_t Send(unsigned message, WParam wParam = 0) {
    return AboutDialogProc(fakehost::Dialog(), message, wParam, 0);
}

TEST(ShellAbout, ShowsImplementationStrings) {
    ResetAll();
    fakegl::SetString(GL_VENDOR, "Vendor V");
    fakegl::SetString(GL_RENDERER, "Renderer R");
    fakegl::SetString(GL_VERSION, "1.1 V");
    fakegl::SetString(GL_EXTENSIONS, "GL_EXT_a GL_EXT_b");
    fakegl::SetGluString(GLU_VERSION, "1.3");
    fakegl::SetGluString(GLU_EXTENSIONS, "GLU_EXT_c");
    EXPECT_EQ(Send(wmInitDialog), 1); // the default button gets the focus
    Texts texts = fakehost::DialogTexts();
    EXPECT_EQ(texts[1000], "Vendor V");
    EXPECT_EQ(texts[1001], "Renderer R");
    EXPECT_EQ(texts[1002], "1.1 V");
    EXPECT_EQ(texts[1003], "GL_EXT_a GL_EXT_b");
    EXPECT_EQ(texts[1005], "1.3");
    EXPECT_EQ(texts[1006], "GLU_EXT_c");
    // Item 1004 must stay unwritten, so initialisation skips it while filling the items on either
    // side.
    EXPECT_EQ(texts.count(1004), 0u);
}

TEST(ShellAbout, NullStringsShowEmpty) {
    ResetAll(); // the stand-in answers null for every string
    Send(wmInitDialog);
    Texts texts = fakehost::DialogTexts();
    // Each string item is still written, as an empty string, when GL answers null; 1004 stays out
    // of this set too.
    for (int id : {1000, 1001, 1002, 1003, 1005, 1006}) {
        ASSERT_EQ(texts.count(id), 1u) << id;
        EXPECT_EQ(texts[id], "") << id;
    }
}

TEST(ShellAbout, ErrorLines) {
    // Seven queued errors, one more than the dialog shows, so the largest case can prove the extra
    // error stays queued.
    const GLenum pending[] = {GL_INVALID_ENUM,   GL_INVALID_VALUE,   GL_INVALID_OPERATION,
                              GL_STACK_OVERFLOW, GL_STACK_UNDERFLOW, GL_OUT_OF_MEMORY,
                              GL_INVALID_ENUM};
    // Per case: how many errors to queue, the texts expected from item 1007 on, and how many
    // glGetError calls the dialog must make.
    struct Case {
        int pendingCount;
        std::vector<std::string> lines; // lines 1007.., unlisted ones never written
        size_t errorReads;
    } cases[] = {
        {0, {"no error"}, 1},
        {2, {"invalid enumerant", "invalid value", "no error"}, 3},
        {7,
         {"invalid enumerant", "invalid value", "invalid operation", "stack overflow",
          "stack underflow", "out of memory"},
         6},
    };
    // Traces: 0 queued gives one read that returns GL_NO_ERROR and writes "no error"; 2 queued
    // gives three reads, the third writing "no error"; 7 queued stops after six reads at the line
    // limit, with no "no error" line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pendingCount);
        ResetAll();
        for (int i = 0; i < c.pendingCount; ++i)
            fakegl::QueueError(pending[i]);
        Send(wmInitDialog);
        // The read count shows the loop stops at the first GL_NO_ERROR or at the last error line,
        // never reading further.
        EXPECT_EQ(fakegl::Count("glGetError"), c.errorReads);
        Texts texts = fakehost::DialogTexts();
        for (int line = 0; line < aboutErrorLines; ++line) {
            int id = 1007 + line;
            // Items past the expected lines must not be written at all.
            if (line < (int)c.lines.size())
                EXPECT_EQ(texts[id], c.lines[line]) << id;
            else
                EXPECT_EQ(texts.count(id), 0u) << id;
        }
    }
    // The seventh error waits for the next opening.
    EXPECT_EQ(glGetError(), (GLenum)GL_INVALID_ENUM);
    // After the leftover error has been drained, the queue is empty.
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST(ShellAbout, ClosesOnOkEnterAndCloseBoxOnly) {
    // Only OK, with any high word, and wmClose end the dialog; Escape, other commands, paint and
    // key messages do not, and every one of these messages returns 0.
    struct Case {
        unsigned message;
        WParam wParam;
        bool ends;
    } cases[] = {
        {wmCommand, idOk, true},              // OK button or Enter
        {wmCommand, (1u << 16) | idOk, true}, // a notification code in the high word
        {wmCommand, idCancel, false},         // Escape
        {wmCommand, 1000, false},
        {wmClose, 0, true},
        {wmPaint, 0, false},
        {wmKeyDown, 0x1B, false},
    };
    for (const Case& c : cases) {
        ResetAll();
        EXPECT_EQ(Send(c.message, c.wParam), 0);
        std::vector<fakehost::Call> ended = fakehost::Find("EndDialog");
        ASSERT_EQ(ended.size(), c.ends ? 1u : 0u) << c.message << " " << c.wParam;
        if (c.ends) {
            // Both closing paths pass the dialog handle and result 1 to EndDialog.
            EXPECT_EQ(ended[0].args,
                      (std::vector<intptr_t>{reinterpret_cast<intptr_t>(fakehost::Dialog()), 1}));
        }
    }
}

} // namespace
