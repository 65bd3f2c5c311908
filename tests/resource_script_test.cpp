// The Windows build compiles its menu and About dialog from resources/film.rc;
// every other host builds them from the data in resources/. These tests read
// the script and hold the two in step: ids, texts, styles and layout.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

// Builds the path from this source file's compile-time path: everything before the last "/tests/"
// plus "/resources/film.rc", e.g. "/src/proj/tests/x.cpp" gives "/src/proj/resources/film.rc".
// Without "/tests/", rfind gives npos and substr keeps the whole path, with the suffix appended to
// it.
std::string ScriptPath() {
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/")) + "/resources/film.rc";
}

// The symbols the script uses, with the values the resource data gives them.
const std::map<std::string, uint32_t> symbols = {
    {"WS_CHILD", styleChild},
    {"WS_POPUP", stylePopup},
    {"WS_VISIBLE", styleVisible},
    {"WS_CAPTION", styleCaption},
    {"WS_SYSMENU", styleSysMenu},
    {"WS_GROUP", styleGroup},
    {"WS_TABSTOP", styleTabStop},
    {"DS_SETFONT", styleDialogSetFont},
    {"DS_MODALFRAME", styleDialogModalFrame},
    {"SS_LEFT", styleStaticLeft},
    {"BS_DEFPUSHBUTTON", styleButtonDefPush},
    {"BS_GROUPBOX", styleButtonGroupBox},
    {"LANG_ENGLISH", 0x09},
    {"SUBLANG_ENGLISH_US", 0x01},
};

// Keys are lower case; ReadDialog lowers the script's class text before the lookup, so "BUTTON"
// and "Button" both match.
const std::map<std::string, uint16_t> controlClasses = {
    {"button", controlButton},
    {"static", controlStatic},
};

// For text tokens, value holds the unquoted content with doubled quotes collapsed; for the others
// it holds the source characters. number is set only for integer tokens.
struct Token {
    enum Kind { word, integer, text, comma, bar } kind;
    std::string value;
    long long number = 0;
};

struct ScriptMenuItem {
    std::string text;
    int command;
};
struct ScriptPopup {
    std::string text;
    std::vector<ScriptMenuItem> items;
};
struct ScriptMenu {
    int id;
    std::vector<ScriptPopup> popups;
};
struct ScriptControl {
    uint16_t controlClass;
    int id;
    std::string text;
    uint32_t style;
    int x, y, width, height;
};
// ReadDialog value-initialises this, so a missing STYLE, CAPTION or FONT line leaves zero or empty
// values for the tests to compare.
struct ScriptDialog {
    int id;
    int x, y, width, height;
    uint32_t style = 0;
    std::string caption;
    int fontPoints = 0;
    std::string fontName;
    std::vector<ScriptControl> controls;
};

// language stays -1 unless a LANGUAGE statement is read.
struct Script {
    int language = -1;
    std::vector<ScriptMenu> menus;
    std::vector<ScriptDialog> dialogs;
};

// A line of the script as tokens; comments and preprocessor lines give none.
std::vector<Token> Tokens(const std::string& line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (isspace((unsigned char)c)) {
            ++i;
        } else if (c == '#' && tokens.empty()) {
            break;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        } else if (c == '"') {
            std::string text;
            for (++i;; ++i) {
                if (i >= line.size())
                    throw std::runtime_error("unterminated text: " + line);
                // Resource script escaping: a doubled quote inside text stands for one quote, so
                // "say ""hi""" yields say "hi". A line ending before the closing quote throws.
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    text += '"';
                    ++i;
                } else if (line[i] == '"') {
                    break;
                } else {
                    text += line[i];
                }
            }
            ++i;
            tokens.push_back({Token::text, text});
        } else if (c == ',' || c == '|') {
            tokens.push_back({c == ',' ? Token::comma : Token::bar, std::string(1, c)});
            ++i;
        } else if (isdigit((unsigned char)c) || c == '-') {
            size_t end = 0;
            // Base 0 accepts decimal, 0x hex and leading-zero octal; end counts the characters
            // consumed, e.g. "0x10," gives 16 and moves i on by 4. A '-' with no digits after it
            // makes stoll throw std::invalid_argument, which SetUp reports like any other
            // std::exception.
            long long value = std::stoll(line.substr(i), &end, 0);
            tokens.push_back({Token::integer, line.substr(i, end), value});
            i += end;
        } else if (isalpha((unsigned char)c) || c == '_') {
            size_t start = i;
            while (i < line.size() && (isalnum((unsigned char)line[i]) || line[i] == '_'))
                ++i;
            tokens.push_back({Token::word, line.substr(start, i - start)});
        } else {
            // Any other character aborts reading the whole script.
            throw std::runtime_error("unexpected character in: " + line);
        }
    }
    return tokens;
}

// Reads the statements of one line in order, failing on anything else.
class Line {
  public:
    explicit Line(std::vector<Token> tokens) : tokens(std::move(tokens)) {}
    bool Empty() const { return tokens.empty(); }
    // Starts looks at the first token whatever the read position, so it can classify a statement
    // before any token is consumed.
    bool Starts(const std::string& word) const {
        return !tokens.empty() && tokens[0].kind == Token::word && tokens[0].value == word;
    }
    // Peeks at the next token without consuming it.
    bool NextIs(const std::string& word) const {
        return at < tokens.size() && tokens[at].kind == Token::word && tokens[at].value == word;
    }
    // Consumes one token of any kind and compares only its text.
    void Word(const std::string& word) {
        if (Next().value != word)
            throw std::runtime_error("expected " + word);
    }
    long long Number() {
        const Token& t = Next();
        if (t.kind != Token::integer)
            throw std::runtime_error("expected a number, got " + t.value);
        return t.number;
    }
    std::string Text() {
        const Token& t = Next();
        if (t.kind != Token::text)
            throw std::runtime_error("expected a text, got " + t.value);
        return t.value;
    }
    void Comma() {
        if (Next().kind != Token::comma)
            throw std::runtime_error("expected a comma");
    }
    // Only words listed in the symbols table are accepted, so a numeric style in the script
    // throws.
    uint32_t Symbol() {
        const Token& t = Next();
        auto it = symbols.find(t.value);
        if (t.kind != Token::word || it == symbols.end())
            throw std::runtime_error("unknown symbol " + t.value);
        return it->second;
    }
    // Symbols joined by '|'.
    uint32_t Style() {
        uint32_t style = Symbol();
        // For example "WS_CHILD | WS_VISIBLE" ORs the two values; a trailing bar with nothing
        // after it throws from Next.
        while (at < tokens.size() && tokens[at].kind == Token::bar) {
            ++at;
            style |= Symbol();
        }
        return style;
    }
    // Every statement ends with this, so extra tokens after a complete statement are rejected.
    void End() {
        if (at != tokens.size())
            throw std::runtime_error("unexpected " + tokens[at].value);
    }

  private:
    // Every read goes through here, so a line with too few tokens fails with one message.
    const Token& Next() {
        if (at >= tokens.size())
            throw std::runtime_error("line ends too early");
        return tokens[at++];
    }
    std::vector<Token> tokens;
    size_t at = 0;
};

// Tokenises the whole stream up front and keeps only lines that yield tokens, so blank, comment
// and preprocessor lines never reach the block parsing. at indexes the next unread line.
class ScriptReader {
  public:
    explicit ScriptReader(std::istream& in) {
        for (std::string text; std::getline(in, text);) {
            Line line(Tokens(text));
            if (!line.Empty())
                lines.push_back(line);
        }
    }

    Script Read() {
        Script script;
        while (at < lines.size()) {
            Line& line = lines[at++];
            if (line.Starts("LANGUAGE")) {
                line.Word("LANGUAGE");
                uint32_t primary = line.Symbol();
                line.Comma();
                uint32_t sub = line.Symbol();
                line.End();
                // << binds tighter than |, so with the table's values 0x09 and 0x01 this gives
                // 0x09 | 0x400 = 0x409.
                script.language = (int)(primary | sub << 10);
            } else {
                // Every other top-level statement must open with a numeric id; anything else
                // throws.
                int id = (int)line.Number();
                // A header not followed by MENU is handed to ReadDialog, which then insists on
                // DIALOG.
                if (line.NextIs("MENU"))
                    script.menus.push_back(ReadMenu(line, id));
                else
                    script.dialogs.push_back(ReadDialog(line, id));
            }
        }
        return script;
    }

  private:
    // Reaching the end of the lines while a block is open throws.
    Line& NextLine() {
        if (at >= lines.size())
            throw std::runtime_error("the script ends inside a block");
        return lines[at++];
    }

    void Begin() {
        Line& line = NextLine();
        line.Word("BEGIN");
        line.End();
    }

    // Expects BEGIN, then POPUP lines, each followed by its own BEGIN ... END block of MENUITEM
    // lines, then END. Nested popups and separators are rejected because every inner line must
    // start with POPUP or MENUITEM.
    ScriptMenu ReadMenu(Line& header, int id) {
        header.Word("MENU");
        header.End();
        ScriptMenu menu = {id, {}};
        Begin();
        // Starts only checks the first token, so an END line with trailing tokens still closes the
        // block without those tokens being checked.
        for (Line* line = &NextLine(); !line->Starts("END"); line = &NextLine()) {
            line->Word("POPUP");
            ScriptPopup popup = {line->Text(), {}};
            line->End();
            Begin();
            for (Line* item = &NextLine(); !item->Starts("END"); item = &NextLine()) {
                item->Word("MENUITEM");
                std::string text = item->Text();
                item->Comma();
                popup.items.push_back({text, (int)item->Number()});
                item->End();
            }
            menu.popups.push_back(popup);
        }
        return menu;
    }

    ScriptDialog ReadDialog(Line& header, int id) {
        header.Word("DIALOG");
        ScriptDialog dialog = {};
        dialog.id = id;
        dialog.x = (int)header.Number();
        header.Comma();
        dialog.y = (int)header.Number();
        header.Comma();
        dialog.width = (int)header.Number();
        header.Comma();
        dialog.height = (int)header.Number();
        header.End();
        // STYLE, CAPTION and FONT may come in any order before BEGIN; a repeated one overwrites
        // the earlier value, and any other line must be FONT or it throws.
        for (Line* line = &NextLine(); !line->Starts("BEGIN"); line = &NextLine()) {
            if (line->Starts("STYLE")) {
                line->Word("STYLE");
                dialog.style = line->Style();
            } else if (line->Starts("CAPTION")) {
                line->Word("CAPTION");
                dialog.caption = line->Text();
            } else {
                line->Word("FONT");
                dialog.fontPoints = (int)line->Number();
                line->Comma();
                dialog.fontName = line->Text();
            }
            line->End();
        }
        // Each control line reads: text, id, class, style, then x, y, width and height, all
        // separated by commas.
        for (Line* line = &NextLine(); !line->Starts("END"); line = &NextLine()) {
            line->Word("CONTROL");
            ScriptControl c = {};
            c.text = line->Text();
            line->Comma();
            c.id = (int)line->Number();
            line->Comma();
            std::string className = line->Text();
            for (char& ch : className)
                ch = (char)tolower((unsigned char)ch);
            if (!controlClasses.count(className))
                throw std::runtime_error("unknown control class " + className);
            c.controlClass = controlClasses.at(className);
            line->Comma();
            c.style = line->Style();
            // Pointers to the four geometry fields let one loop read them in the script's order,
            // each after its comma.
            int* rect[] = {&c.x, &c.y, &c.width, &c.height};
            for (int* value : rect) {
                line->Comma();
                *value = (int)line->Number();
            }
            line->End();
            dialog.controls.push_back(c);
        }
        return dialog;
    }

    std::vector<Line> lines;
    size_t at = 0;
};

// Reads the script afresh before every test. A missing file or a parse error is a fatal failure in
// SetUp, so gtest skips that test's body.
class ResourceScript : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ifstream in(ScriptPath());
        ASSERT_TRUE(in) << "cannot open " << ScriptPath();
        try {
            script = ScriptReader(in).Read();
        } catch (const std::exception& e) {
            FAIL() << ScriptPath() << ": " << e.what();
        }
    }
    Script script;
};

TEST_F(ResourceScript, HoldsOneMenuAndOneDialogInTheResourceLanguage) {
    EXPECT_EQ(script.language, resourceLanguage);
    ASSERT_EQ(script.menus.size(), 1u);
    ASSERT_EQ(script.dialogs.size(), 1u);
    // The lookups return pointers into the data, so comparing addresses shows the script's id
    // leads to this exact object.
    EXPECT_EQ(FindMenuResource(script.menus[0].id), &mainMenu);
    EXPECT_EQ(FindDialogResource(script.dialogs[0].id), &aboutDialog);
}

// Popups and items are compared by position, so the script must list them in the data's order.
TEST_F(ResourceScript, MenuMatchesTheMenuData) {
    ASSERT_EQ(script.menus.size(), 1u);
    const ScriptMenu& menu = script.menus[0];
    EXPECT_EQ(menu.id, mainMenu.id);
    ASSERT_EQ((int)menu.popups.size(), mainMenu.popupCount);
    for (int p = 0; p < mainMenu.popupCount; ++p) {
        const MenuPopupResource& want = mainMenu.popups[p];
        const ScriptPopup& got = menu.popups[p];
        EXPECT_EQ(got.text, want.text);
        // ASSERT stops the test when the counts differ, before the loop indexes past either list.
        ASSERT_EQ((int)got.items.size(), want.itemCount) << want.text;
        for (int i = 0; i < want.itemCount; ++i) {
            EXPECT_EQ(got.items[i].text, want.items[i].text);
            EXPECT_EQ(got.items[i].command, want.items[i].command) << want.items[i].text;
        }
    }
}

TEST_F(ResourceScript, AboutDialogMatchesTheDialogDataControlByControl) {
    ASSERT_EQ(script.dialogs.size(), 1u);
    const ScriptDialog& dialog = script.dialogs[0];
    EXPECT_EQ(dialog.id, aboutDialog.id);
    EXPECT_EQ(dialog.style, aboutDialog.style);
    EXPECT_EQ(aboutDialog.exStyle, 0u); // the script's DIALOG form has none
    EXPECT_EQ(dialog.x, aboutDialog.x);
    EXPECT_EQ(dialog.y, aboutDialog.y);
    EXPECT_EQ(dialog.width, aboutDialog.width);
    EXPECT_EQ(dialog.height, aboutDialog.height);
    EXPECT_EQ(dialog.caption, aboutDialog.caption);
    EXPECT_EQ(dialog.fontName, aboutDialog.fontName);
    EXPECT_EQ(dialog.fontPoints, aboutDialog.fontPoints);

    // In order, which is the tab order.
    ASSERT_EQ((int)dialog.controls.size(), aboutDialog.controlCount);
    for (int i = 0; i < aboutDialog.controlCount; ++i) {
        const DialogControlResource& want = aboutDialog.controls[i];
        const ScriptControl& got = dialog.controls[i];
        // Failures are labelled with the control's 1-based position and its expected text.
        SCOPED_TRACE("control " + std::to_string(i + 1) + " \"" + want.text + "\"");
        EXPECT_EQ(got.controlClass, want.controlClass);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
    }
}

} // namespace
