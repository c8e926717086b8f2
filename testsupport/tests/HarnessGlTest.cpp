/*
 * Makes an OpenGL context current on an offscreen surface and asks it for its renderer, which
 * needs a working context.
 */
#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

TEST(Harness, OpenGlContextCanBeMadeUnderXvfb)
{
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    QOffscreenSurface surface;
    // The surface takes the format the context really got, so that the two are compatible.
    surface.setFormat(context.format());
    surface.create();
    ASSERT_TRUE(surface.isValid());
    ASSERT_TRUE(context.makeCurrent(&surface));
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    EXPECT_NE(renderer, nullptr);
    context.doneCurrent();
}
