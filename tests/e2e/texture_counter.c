// Preloaded into the client, this writes to standard error how many textures the graphics device holds, at each change.

#define _GNU_SOURCE
#include <GLES3/gl3.h>
#include <stdio.h>

#include "real_function.h"

static void count(int change) {
    static int textures;
    textures += change;
    fprintf(stderr, "census: textures=%d\n", textures);
}

void glGenTextures(GLsizei amount, GLuint* names) {
    REAL(glGenTextures)(amount, names);
    count(amount);
}

void glDeleteTextures(GLsizei amount, const GLuint* names) {
    REAL(glDeleteTextures)(amount, names);
    count(-amount);
}
