SELECT kolmo_mat.pkg_portal_cotacao__emite_token($1::numeric, $2::bytea, $3::integer)
