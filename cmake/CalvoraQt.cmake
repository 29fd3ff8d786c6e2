# calvora_qt_target(<target>)
# A target built with Qt: moc over its sources and its resources compiled in, stored as they are
# (they are a few kilobytes: reading them at start-up maps no decompressor; zstd alone made
# 0.3 MiB of the window's resident memory at its first frame). Every connection names its
# receiver, so none outlives the object it calls. The Qt-free libraries never call this.
function(calvora_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTORCC_OPTIONS --no-compress)
  target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT)
endfunction()
