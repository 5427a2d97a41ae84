in vec4 shade;
out vec4 pixel;

#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texel;
#endif

// The ground has too few vertices to show the edge of a pool of light by itself.
#ifdef POOL_PER_PIXEL
in vec3 shadeInPool;
in vec2 poolOffset;
#endif

void main() {
    pixel = shade;
#ifdef POOL_PER_PIXEL
    pixel.rgb = mix(shadeInPool, shade.rgb, smoothstep(0.4, 1.1, dot(poolOffset, poolOffset)));
#endif
#ifdef TEXTURED
    pixel *= texture(picture, texel);
#endif
}
