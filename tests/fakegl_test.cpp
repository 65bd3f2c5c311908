#include <gtest/gtest.h>

#include <GL/glu.h>

#include "tests/fakegl/fakegl.h"

TEST(FakeGl, RecordsExactArgumentsAndKeepsVariantsApart) {
    fakegl::Reset();
    glRotatef(0.1f, 1, 0, 0);
    glRotated(0.1, 1, 0, 0);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 15);
    const GLfloat spec[4] = {0.25f, 0.5f, 0.75f, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, spec);
    ASSERT_EQ(fakegl::Calls().size(), 4u);
    EXPECT_EQ(fakegl::Calls()[0].name, "glRotatef");
    // 0.1f widened to double is not equal to the literal 0.1, so this passes only if the float
    // argument is stored exactly and not rounded through a decimal value.
    EXPECT_EQ(fakegl::Calls()[0].args[0], (double)0.1f);
    EXPECT_EQ(fakegl::Calls()[1].name, "glRotated");
    EXPECT_EQ(fakegl::Calls()[1].args[0], 0.1);
    // glMaterialfv is recorded as two enums plus the four array elements, giving six arguments.
    EXPECT_EQ(fakegl::Calls()[3].args.size(), 6u);
    // GL_FRONT_AND_BACK must update both faces, so the back-face entry at index 1 holds 15 as
    // well.
    EXPECT_EQ(fakegl::GetState().shininess[1], 15);
    EXPECT_EQ(fakegl::GetState().specular[0][2], 0.75f);
    EXPECT_TRUE(fakegl::Problems().empty());
}

TEST(FakeGl, FlagsWhatRealGlRejects) {
    fakegl::Reset();
    glBegin(GL_TRIANGLES);
    glVertex3f(0, 0, 0);
    glPushMatrix(); // not allowed between begin and end
    glEnd();
    glEnd(); // no begin
    // The glVertex3f between begin and end is legal, so only the push inside glBegin and the
    // unmatched glEnd are flagged.
    ASSERT_EQ(fakegl::Problems().size(), 2u);
    EXPECT_EQ(fakegl::Problems()[0], "glPushMatrix inside glBegin");
    EXPECT_EQ(fakegl::Problems()[1], "glEnd without glBegin");

    fakegl::Reset();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    // Depth starts at 1, so the first push reaches 2 and the second is over the limit.
    glPushMatrix(); // the projection stack holds two
    glPopMatrix();
    glPopMatrix();
    ASSERT_EQ(fakegl::Problems().size(), 2u);
    EXPECT_EQ(fakegl::Problems()[0], "matrix stack overflow");
    EXPECT_EQ(fakegl::Problems()[1], "matrix stack underflow");
    // Depth back at 1 shows that neither the rejected push nor the rejected pop moved the count.
    EXPECT_EQ(fakegl::GetState().projectionDepth, 1);
}

TEST(FakeGl, TracksModesEnablesColourAndCounts) {
    fakegl::Reset();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    EXPECT_EQ(fakegl::GetState().modelviewDepth, 2);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    EXPECT_TRUE(fakegl::GetState().enabled.count(GL_BLEND));
    glColor4f(0.7f, 0.3f, 0, 0.5f);
    EXPECT_EQ(fakegl::GetState().color[3], 0.5f);
    fakegl::SetRecording(false);
    for (int i = 0; i < 10; ++i)
        glVertex3f(0, 0, 0);
    EXPECT_EQ(fakegl::Count("glVertex3f"), 10u);
    // With recording off nothing is kept for Find, while Count still saw all ten calls.
    EXPECT_EQ(fakegl::Find("glVertex3f").size(), 0u);
}

TEST(FakeGl, SectionsBetweenMarkers) {
    fakegl::Reset();
    fakegl::Mark("frame");
    glClear(GL_COLOR_BUFFER_BIT);
    fakegl::Mark("frame");
    glFlush();
    glFinish();
    // Section 0 ends at the second "frame" marker and holds only glClear; section 1 runs to the
    // end; there is no third marker, so section 2 is empty.
    EXPECT_EQ(fakegl::Section("frame", 0).size(), 1u);
    EXPECT_EQ(fakegl::Section("frame", 1).size(), 2u);
    EXPECT_EQ(fakegl::Section("frame", 2).size(), 0u);
}

TEST(FakeGl, ErrorsAndStrings) {
    fakegl::Reset();
    fakegl::QueueError(GL_INVALID_ENUM);
    fakegl::QueueError(GL_STACK_OVERFLOW);
    EXPECT_EQ(glGetError(), (GLenum)GL_INVALID_ENUM);
    EXPECT_EQ(glGetError(), (GLenum)GL_STACK_OVERFLOW);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    EXPECT_EQ(glGetString(GL_VENDOR), nullptr);
    fakegl::SetString(GL_VENDOR, "Test vendor");
    EXPECT_STREQ(reinterpret_cast<const char*>(glGetString(GL_VENDOR)), "Test vendor");
    // gluErrorString answers with a fixed text for a known error without any SetGluString.
    EXPECT_STREQ(reinterpret_cast<const char*>(gluErrorString(GL_INVALID_VALUE)), "invalid value");
    fakegl::FailQuadric(true);
    EXPECT_EQ(gluNewQuadric(), nullptr);
}
