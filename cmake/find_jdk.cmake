# Sets JNI_FOUND when there is a JDK. The game itself needs none.

find_package(Java QUIET COMPONENTS Development)
if(Java_FOUND)
    # The headers must be those of the JDK whose compiler was found.
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
    # Naming a component keeps it from asking for AWT, which a headless JDK lacks.
    find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
endif()
