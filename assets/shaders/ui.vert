// The interface: its corners arrive in screen pixels, still to be divided by w where they stand in the world.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 shaping;
layout(location = 3) in vec4 color;

uniform vec2 screenSize;

out vec2 vUv;
flat out vec3 vShaping;
out vec4 vColor;

void main() {
    vUv = uv;
    vShaping = shaping;
    vColor = color;
    gl_Position = vec4(position.xy * 2.0 / screenSize - position.w, position.zw);
}
