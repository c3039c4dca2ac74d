# file: src/plugins/platforms/windows/qwindowswindow.cpp
# The software-OpenGL test names OpenGL classes that do not exist when OpenGL is off.
/^static inline bool isSoftwareGl()/,/^}/ s/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/
