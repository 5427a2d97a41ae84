// Pictures and letters share one formula, so that they share a draw call: a picture's texel is left as it is, and a
// letter's distance field is steepened into an edge. Colours are premultiplied.
uniform sampler2D picture;

in vec2 vUv;
flat in vec3 vShaping;
in vec4 vColor;

out vec4 fragColor;

void main() {
    vec4 color = clamp(texture(picture, vUv) * vShaping.x + vShaping.y, 0.0, 1.0) * vColor;
    float grey = dot(color.rgb, vec3(0.3, 0.5, 0.2));
    fragColor = vec4(mix(color.rgb, vec3(grey), vShaping.z), color.a);
}
