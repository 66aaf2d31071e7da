# Installs the build into a temporary prefix, then plays a first start with the installed program
# headless, from a folder that is not the build tree: it must find its own assets and reach the
# dress-up screen. Run by ctest as InstallTest; BUILD_DIR and WORK_DIR come from the caller.
if(NOT BUILD_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "InstallCheck.cmake needs -DBUILD_DIR=... -DWORK_DIR=...")
endif()
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(id org.purrlot.Purrlot)
foreach(f bin/purrlot share/purrlot/StreamingAssets/dressup.s3db share/purrlot/Atlas/item.png
          share/purrlot/Localization.json share/applications/${id}.desktop
          share/metainfo/${id}.metainfo.xml share/doc/purrlot/LICENSE
          share/icons/hicolor/48x48/apps/${id}.png share/icons/hicolor/256x256/apps/${id}.png)
    if(NOT EXISTS ${prefix}/${f})
        message(FATAL_ERROR "the install has no ${f}")
    endif()
endforeach()

# Moving the prefix proves no path of the build tree (or of the prefix) is baked in.
file(RENAME ${prefix} ${WORK_DIR}/moved)
set(prefix ${WORK_DIR}/moved)
file(WRITE ${WORK_DIR}/first-start.txt [=[
wait 0.3
tap IntroCanvas
wait 2.5
tap IntroCanvas/ConsentView/Panel/AgreeButton
wait 1.5
expect MainCanvas
expect Cat
expect Bg/Sub
screenshot installed-dress-up.png
quit
]=])
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
            ${prefix}/bin/purrlot --headless --data-dir ${WORK_DIR}/data
            --script ${WORK_DIR}/first-start.txt --screenshot-dir ${WORK_DIR}/shots
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed program failed (${rc}):\n${out}\n${err}")
endif()
string(FIND "${out}${err}" "Scene loaded: MainScene" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the installed program never reached the dress-up screen:\n${out}\n${err}")
endif()
if(NOT EXISTS ${WORK_DIR}/shots/installed-dress-up.png)
    message(FATAL_ERROR "the installed program wrote no screenshot")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "installed and played from ${prefix}")
