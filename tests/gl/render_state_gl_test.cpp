/*
 * Builds a 16 by 16 OSMesa RGBA context, runs InitRenderState on it, and reads the state back
 * through real GL queries. The checks cover enabled capabilities, integer settings, the texture
 * environment mode, and the float vectors for the clear and current colours, light 0 and the front
 * material. Each group is collected into a table and compared entry by entry, so a failure names
 * the setting. Finally it checks that no GL error was raised, releases the context and destroys
 * it.
 */
#include <gtest/gtest.h>

#include <GL/osmesa.h>

#include <vector>

#include "shell/context.h"

namespace {

// The start-up state as a real OpenGL reads it back.
TEST(RenderStateOnRealGl, QueriesGiveTheStartUpState) {
    // Four bytes per pixel, to match the RGBA format and GL_UNSIGNED_BYTE given to
    // OSMesaMakeCurrent.
    std::vector<unsigned char> pixels(16 * 16 * 4);
    // RGBA with a 24-bit depth buffer and no stencil, accumulation buffer or shared context. Depth
    // bits are needed because GL_DEPTH_TEST and GL_DEPTH_FUNC are checked below.
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(OSMesaMakeCurrent(context, pixels.data(), GL_UNSIGNED_BYTE, 16, 16));

    InitRenderState();

    for (GLenum cap : {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL,
                       GL_TEXTURE_2D, GL_BLEND, GL_NORMALIZE})
        EXPECT_TRUE(glIsEnabled(cap)) << std::hex << cap;

    struct Integer {
        GLenum name;
        GLint value;
    } integers[] = {
        {GL_DEPTH_FUNC, GL_LEQUAL},
        {GL_FRONT_FACE, GL_CCW},
        {GL_CULL_FACE_MODE, GL_BACK},
        {GL_BLEND_SRC, GL_SRC_ALPHA},
        {GL_BLEND_DST, GL_ONE},
        {GL_SHADE_MODEL, GL_SMOOTH},
        {GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST},
        {GL_POINT_SMOOTH_HINT, GL_NICEST},
        {GL_COLOR_MATERIAL_FACE, GL_FRONT},
        {GL_COLOR_MATERIAL_PARAMETER, GL_AMBIENT_AND_DIFFUSE},
        {GL_MATRIX_MODE, GL_MODELVIEW},
    };
    for (const Integer& i : integers) {
        // -1 is not a valid value for any of these settings, so a query that writes nothing still
        // fails.
        GLint value = -1;
        glGetIntegerv(i.name, &value);
        EXPECT_EQ(value, i.value) << std::hex << i.name;
    }
    GLint envMode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
    EXPECT_EQ(envMode, GL_MODULATE);

    struct Vector {
        const char* name;
        std::vector<GLfloat> got, want;
    };
    std::vector<Vector> vectors;
    auto read = [](void (*get)(GLenum, GLenum, GLfloat*), GLenum a, GLenum b, int n) {
        // Four slots filled with -1, since the light and material getters write up to four values.
        // resize then keeps only the n the setting has, such as 1 for shininess.
        std::vector<GLfloat> v(4, -1);
        get(a, b, v.data());
        v.resize(n);
        return v;
    };
    // Both of these queries write four floats.
    std::vector<GLfloat> clear(4), colour(4);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    vectors.push_back({"clear colour", clear, {0, 0, 0, 1}});
    vectors.push_back({"current colour", colour, {0, 0, 0, 1}});
    vectors.push_back(
        {"light ambient", read(glGetLightfv, GL_LIGHT0, GL_AMBIENT, 4), {0.05f, 0.05f, 0.05f, 1}});
    vectors.push_back(
        {"light diffuse", read(glGetLightfv, GL_LIGHT0, GL_DIFFUSE, 4), {0.5f, 0.5f, 0.5f, 1}});
    vectors.push_back(
        {"light specular", read(glGetLightfv, GL_LIGHT0, GL_SPECULAR, 4), {1, 1, 1, 1}});
    vectors.push_back(
        {"light position", read(glGetLightfv, GL_LIGHT0, GL_POSITION, 4), {0, 0, 5000, 1}});
    vectors.push_back(
        {"front specular", read(glGetMaterialfv, GL_FRONT, GL_SPECULAR, 4), {1, 1, 1, 1}});
    vectors.push_back({"front shininess", read(glGetMaterialfv, GL_FRONT, GL_SHININESS, 1), {128}});
    // Colour material tracks the current black into the front ambient and
    // diffuse colours.
    vectors.push_back(
        {"front diffuse", read(glGetMaterialfv, GL_FRONT, GL_DIFFUSE, 4), {0, 0, 0, 1}});
    // The vectors are compared exactly, with no tolerance.
    for (const Vector& v : vectors)
        EXPECT_EQ(v.got, v.want) << v.name;

    // Any error raised by InitRenderState or by the queries above shows up here.
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    // The context is released before it is destroyed.
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    OSMesaDestroyContext(context);
}

} // namespace
