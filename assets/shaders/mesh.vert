// Instanced meshes, lit per vertex. Colours leave premultiplied.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 finish;  // accent, glow

layout(location = 5) in vec4 rowX;
layout(location = 6) in vec4 rowY;
layout(location = 7) in vec4 rowZ;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec3 accent;
layout(location = 10) in vec4 effects;  // saturation, glow, flash, additive

uniform mat4 viewProjection;
uniform vec3 towardsSun;
uniform vec3 sun;
uniform vec3 ambient;
uniform vec3 poolPlace;  // x, z, 1 / radius
uniform vec4 poolLight;  // colour, strength

out vec4 shade;

#ifdef TEXTURED
uniform vec4 uvTransform;  // tiling, offset
out vec2 texel;
#endif

#ifdef POOL_PER_PIXEL
out vec3 shadeInPool;
out vec2 poolOffset;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
    gl_Position = viewProjection * vec4(world, 1.0);

    // Dividing by the squared scale keeps the normals of a squashed model upright.
    vec3 unscaled = normal / (rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz + 1e-8);
    vec3 facing = normalize(vec3(dot(rowX.xyz, unscaled), dot(rowY.xyz, unscaled), dot(rowZ.xyz, unscaled)));

    vec3 paint = color.rgb * mix(vec3(1.0), accent, finish.x);
    paint = mix(vec3(dot(paint, vec3(0.3, 0.59, 0.11))), paint, effects.x) * tint.rgb;
    paint = mix(paint, vec3(1.0), effects.z);
    float alpha = color.a * tint.a;
    paint *= alpha;

    float glow = max(max(finish.y, effects.y), effects.z);
    float sky = 0.86 + 0.14 * facing.y;
    // The sun wraps a little round the model, so that faces in the shade still differ from each other.
    float sunlit = max(dot(facing, towardsSun) * 0.8 + 0.2, 0.0);
    vec3 light = ambient * sky + sun * sunlit;
    vec3 outside = paint * mix(light, vec3(1.0), glow);
    vec3 inside = paint * mix(mix(light, poolLight.rgb * (0.66 + 0.16 * facing.y + 0.2 * sunlit), poolLight.a), vec3(1.0), glow);
    vec2 offset = (world.xz - poolPlace.xy) * poolPlace.z;

#ifdef POOL_PER_PIXEL
    shade.rgb = outside;
    shadeInPool = inside;
    poolOffset = offset;
#else
    shade.rgb = mix(inside, outside, smoothstep(0.4, 1.1, dot(offset, offset)));
#endif
    shade.a = alpha * (1.0 - effects.w);

#ifdef TEXTURED
    texel = uv * uvTransform.xy + uvTransform.zw;
#endif
}
